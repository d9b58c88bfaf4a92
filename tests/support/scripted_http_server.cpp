/*
 * Plays back scripted HTTP answers, one per connection. The setters file a script under its
 * request path; `serve` reads a request's head, records it, picks the script for its target and
 * sends that in the way its flags ask. One mutex guards the scripts and the recorded requests. The
 * certificate is read when a connection begins, so `useTls` has to come before the connections
 * that need it.
 */
#include "support/scripted_http_server.h"

#include "platform/literals.h"
#include "support/test_certificate.h"

#include <thread>

namespace vendora {

QByteArray httpAnswer(int status, const QByteArray& body, const QByteArray& headers)
{
    // The length counts the bytes of `body`, not its characters: "Not found" gives 9. `serve`
    // reads one request per connection, hence "Connection: close".
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray htmlPage(const QByteArray& body)
{
    return httpAnswer(200, "<!DOCTYPE html><html><body style='margin:0'>" + body + "</body></html>",
                      "Content-Type: text/html; charset=utf-8\r\n");
}

QByteArray redirectTo(const QByteArray& address)
{
    return httpAnswer(302, {}, "Location: " + address + "\r\n");
}

ScriptedHttpServer::ScriptedHttpServer() : m_server([this](Peer& client) { serve(client); }) {}

QString ScriptedHttpServer::url(const QString& path) const
{
    // The scheme follows the certificate of the moment, so an address taken before `useTls` still
    // says "http".
    return (m_certificate ? u"https://localhost:%1"_s : u"http://127.0.0.1:%1"_s)
               .arg(m_server.port()) +
           path;
}

void ScriptedHttpServer::useTls(const TestCertificate& certificate)
{
    m_certificate = &certificate;
}

void ScriptedHttpServer::answer(const QByteArray& path, const QByteArray& bytes)
{
    const std::scoped_lock lock(m_mutex);
    m_scripts[path] = {.bytes = bytes};
}

void ScriptedHttpServer::cut(const QByteArray& path, const QByteArray& bytes)
{
    const std::scoped_lock lock(m_mutex);
    m_scripts[path] = {.bytes = bytes, .cuts = true};
}

void ScriptedHttpServer::stall(const QByteArray& path, const QByteArray& bytes)
{
    const std::scoped_lock lock(m_mutex);
    m_scripts[path] = {.bytes = bytes, .stalls = true};
}

void ScriptedHttpServer::flood(const QByteArray& path, const QByteArray& head,
                               const QByteArray& chunk)
{
    const std::scoped_lock lock(m_mutex);
    m_scripts[path] = {.bytes = head, .flood = chunk};
}

void ScriptedHttpServer::trickle(const QByteArray& path, const QByteArray& bytes,
                                 std::chrono::milliseconds pause)
{
    const std::scoped_lock lock(m_mutex);
    m_scripts[path] = {.bytes = bytes, .pause = pause};
}

QList<QByteArray> ScriptedHttpServer::requests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

void ScriptedHttpServer::serve(Peer& client)
{
    const TestCertificate* certificate = m_certificate;
    if (certificate != nullptr && !client.startTls(certificate->file(), certificate->keyFile())) {
        return;
    }
    QByteArray head;
    // The head ends at the first blank line; a request body stays unread. A connection that ends
    // earlier is neither recorded nor answered.
    while (!head.endsWith("\r\n\r\n")) {
        const QByteArray line = client.receiveLine();
        if (line.isEmpty()) {
            return;
        }
        head += line;
    }

    std::unique_lock lock(m_mutex);
    m_requests.append(head);
    // "GET /page?x=1 HTTP/1.1" gives "/page?x=1"; failing a script for that, "/page" is tried, and
    // then the 404.
    const QByteArray target = head.split(' ').value(1);
    const Script script =
        m_scripts.value(target, m_scripts.value(target.split('?').value(0),
                                                {.bytes = httpAnswer(404, "Not found")}));
    // Sending works on a copy without the lock, so a stalled or endless answer cannot block the
    // setters or `requests`.
    lock.unlock();

    if (script.pause.count() > 0) {
        for (const char byte : script.bytes) {
            if (!client.send(QByteArray(1, byte)) || client.stopping()) {
                return;
            }
            std::this_thread::sleep_for(script.pause);
        }
        return;
    }
    client.send(script.bytes);
    while (!script.flood.isEmpty() && !client.stopping() && client.send(script.flood)) {
    }
    // A cut takes neither branch: it returns without the orderly ending.
    if (script.stalls) {
        client.staySilent();
    } else if (!script.cuts) {
        client.endInGoodOrder();
    }
}

} // namespace vendora
