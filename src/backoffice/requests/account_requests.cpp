#include "backoffice/requests/account_requests.h"

#include "backoffice/uploads/script.h"
#include "core/helpers/dates.h"
#include "core/myapp.h"
#include "core/screens/parameters.h"

namespace vendora {
namespace {

/// The format has no escape, so whatever would end a field or the line becomes a blank.
QByteArray requestLine(const QStringList& fields)
{
    return requestFields(fields) + '\n';
}

Transfer sendRequest(MyApp& myapp, const QString& name, const QStringList& fields)
{
    return sendFile(myapp, requestLine(fields), myapp.dataPath(u"Tmp/alta.dll"_s),
                    u"actions/%1.dll"_s.arg(name));
}

QByteArray clientScript(const Registration& form)
{
    QStringList values;
    for (const QString& value :
         {u"VENDORA"_s, form.nom, form.empresa, form.email, form.nif, form.telefono, form.direccion,
          form.ciutat, form.cp, form.provincia}) {
        values.append(sqlText(value));
    }
    return "INSERT INTO CLIENTS (codic_client,nom_client,nom_comercial,email,nif,telefon,domicili,"
           "ciutat,cp,provincia)values(" +
           values.join(u',').toUtf8() + ')';
}

} // namespace

Transfer DemanaContrasenya(MyApp& myapp, const QString& user)
{
    return sendRequest(myapp, u"req_"_s + localStamp(myapp.platform.clock), {user});
}

Transfer requestCopy(MyApp& myapp, const DocumentKey& document)
{
    return sendFile(myapp,
                    requestLine({myapp.usuario, document.num, document.serie, document.tipodoc}),
                    myapp.dataPath(u"Tmp/request.dll"_s),
                    u"actions/reqdoc_%1.dll"_s.arg(localStamp(myapp.platform.clock)));
}

Transfer EnviaRegistre(MyApp& myapp, const Registration& form)
{
    const QString stamp = localStamp(myapp.platform.clock);
    Transfer request =
        sendRequest(myapp, u"newuser_"_s + stamp,
                    {form.nom, form.empresa, form.email, form.telefono, form.nif, form.direccion,
                     form.ciutat, form.cp, form.provincia, form.chkofertas ? u"1"_s : u"0"_s});
    if (!myapp.settings.B2C) {
        return request;
    }
    const Transfer script =
        sendFile(myapp, clientScript(form), myapp.dataPath(u"Tmp/altaClient.dll"_s),
                 u"docs/Brelvanta_%1.dll"_s.arg(stamp));
    return request.isDone() ? script : request;
}

} // namespace vendora
