#include "support/scripted_http_server.h"

#include "platform/literals.h"

namespace vendora {

QByteArray httpAnswer(int status, const QByteArray& body, const QByteArray& headers)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

ScriptedHttpServer::ScriptedHttpServer() : m_server([this](Peer& client) { serve(client); }) {}

QString ScriptedHttpServer::url(const QString& path) const
{
    return u"http://127.0.0.1:%1"_s.arg(m_server.port()) + path;
}

void ScriptedHttpServer::answer(const QByteArray& path, const QByteArray& bytes)
{
    const std::scoped_lock lock(m_mutex);
    m_scripts[path] = {.bytes = bytes};
}

void ScriptedHttpServer::stall(const QByteArray& path, const QByteArray& bytes)
{
    const std::scoped_lock lock(m_mutex);
    m_scripts[path] = {.bytes = bytes, .stalls = true};
}

QList<QByteArray> ScriptedHttpServer::requests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

void ScriptedHttpServer::serve(Peer& client)
{
    QByteArray head;
    while (!head.endsWith("\r\n\r\n")) {
        const QByteArray line = client.receiveLine();
        if (line.isEmpty()) {
            return;
        }
        head += line;
    }

    std::unique_lock lock(m_mutex);
    m_requests.append(head);
    const QByteArray target = head.split(' ').value(1);
    const Script script =
        m_scripts.value(target, m_scripts.value(target.split('?').value(0),
                                                {.bytes = httpAnswer(404, "Not found")}));
    lock.unlock();

    client.send(script.bytes);
    if (script.stalls) {
        client.staySilent();
    }
}

} // namespace vendora
