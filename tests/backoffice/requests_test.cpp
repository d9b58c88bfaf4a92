/*
 * Covers what a customer sends from the account screens: registrations, password requests and
 * password changes. Most tests call the request and then read the uploaded files back from the
 * sample back office, to check where each one lands, how typed text is escaped and what is kept on
 * the device. Where a change must be refused or fails, they check that nothing further was sent or
 * remembered.
 */
#include "back_office_fixture.h"
#include "backoffice/access/credentials.h"
#include "backoffice/requests/account_requests.h"
#include "backoffice/requests/password_change.h"
#include "platform/crypto/digest.h"

#include <QDir>

namespace vendora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = Transfer::Outcome;

// The semicolon, the apostrophe and the line breaks are deliberate, as they are the characters
// that could split a field or a line in the uploaded files.
const Registration kComplete{.nom = u"Núria O'Neill"_s,
                             .empresa = u"Bar;Ana"_s,
                             .nif = u"B123"_s,
                             .email = u"ana@bar.es"_s,
                             .telefono = u"600111222"_s,
                             .direccion = u"Mayor 1\r\n2º\nB"_s,
                             .ciutat = u"Reus"_s,
                             .cp = u"43201"_s,
                             .provincia = u"Tarragona"_s,
                             .chkterminos = true,
                             .chkofertas = true};

TEST(RegistrationTest, TheFirstProblemIsTold)
{
    struct Case {
        bool B2C;
        // A pointer to a member, so each row can change one field of a form that is otherwise
        // complete.
        QString Registration::*field;
        QString value;
        QString problem;
    };
    // A final part of one letter, as in bar.e, is refused, while an address surrounded by other
    // text passes. An empty ciutat is a problem only with B2C set.
    const std::vector<Case> cases{
        {false, &Registration::email, {}, u"Indique un correo"_s},
        {false, &Registration::email, u"ana.bar.es"_s, u"Email no válido"_s},
        {false, &Registration::email, u"ana@bar.e"_s, u"Email no válido"_s},
        {false, &Registration::email, u"Ana <a@b.cc> y más"_s, {}},
        {false, &Registration::nif, {}, u"Indique un nif"_s},
        {false, &Registration::ciutat, {}, {}},
        {true, &Registration::ciutat, {}, u"Indique una localidad"_s},
    };
    for (const Case& given : cases) {
        Registration form = kComplete;
        form.*given.field = given.value;
        EXPECT_EQ(registrationProblem({.B2C = given.B2C, .nifObligatorio = true}, form)
                      .value_or(QString()),
                  given.problem);
    }
}

class RequestsTest : public BackOfficeTest {
protected:
    QByteArray userFileOf(const sample::Customer& customer, const QString& suffix)
    {
        return office.readUpload(u"users/"_s + customer.code, customer.code + suffix);
    }
};

TEST_F(RequestsTest, NothingTypedShiftsTheFieldsOfARequest)
{
    // A semicolon separates fields in these files, so a typed one is replaced by a space: 10;01
    // arrives as 10 01.
    EXPECT_TRUE(DemanaContrasenya(myapp(), u"10;01"_s).isDone());
    EXPECT_TRUE(EnviaRegistre(myapp(), kComplete).isDone());

    EXPECT_EQ(office.readUpload(u"actions"_s, u"req_20260305090702.dll"_s), "10 01\n");
    EXPECT_EQ(office.readUpload(u"actions"_s, u"newuser_20260305090702.dll"_s),
              "Núria O'Neill;Bar Ana;ana@bar.es;600111222;B123;Mayor 1 2º B;Reus;43201;"
              "Tarragona;1\n");
    // Without B2C a registration sends no SQL script.
    EXPECT_THAT(office.uploads(u"docs"_s), IsEmpty());
}

TEST_F(RequestsTest, AConsumerIsAlsoAddedByAScriptWhateverBecomesOfTheRequest)
{
    myapp().settings.B2C = true;
    // With its folder gone the request cannot be stored, which shows that the script does not
    // depend on it.
    ASSERT_TRUE(QDir(office.ftpPath(u"actions"_s)).removeRecursively());

    EXPECT_FALSE(EnviaRegistre(myapp(), kComplete).isDone());
    // Inside SQL quotes the semicolon of Bar;Ana does no harm and stays, while the apostrophe of
    // O'Neill is doubled.
    EXPECT_EQ(office.readUpload(u"docs"_s, u"Brelvanta_20260305090702.dll"_s),
              "INSERT INTO CLIENTS (codic_client,nom_client,nom_comercial,email,nif,telefon,"
              "domicili,ciutat,cp,provincia)values('VENDORA','Núria O''Neill','Bar;Ana',"
              "'ana@bar.es','B123','600111222','Mayor 1 2º B','Reus','43201','Tarragona')");
}

TEST_F(RequestsTest, APlainPasswordGoesToTheAccountTableAndTheUserFile)
{
    logIn(sample::kPlain.code);
    // The apostrophe is doubled in the SQL script but goes as typed into the user file and the
    // remembered login. The %2 must survive the building of the script.
    EXPECT_EQ(changePassword(myapp(), AccountKind::Plain, u"l'año%2"_s), Outcome::Done);

    EXPECT_EQ(
        office.readUpload(u"docs"_s, u"brelvanta_password%1.dll"_s.arg(myapp().device.iddevice)),
        "UPDATE CLIENTS_KVCATALOGO SET KV_PASS='l''año%2' WHERE CODIC_CLIENT='1001'\r\n");
    EXPECT_EQ(userFileOf(sample::kPlain, u".dll"_s), "l'año%2");
    EXPECT_EQ(GetRememberedLogin(myapp()), RememberedLogin(u"1001"_s, u"l'año%2"_s));
    EXPECT_FALSE(QFile::exists(myapp().platform.folders.documents + u"/token.dll"_s));
}

TEST_F(RequestsTest, AHashedAccountKeepsOnlyTheDigestAndSoMayHaveSpaces)
{
    logIn(sample::kHashed.code);
    const QString password = u"mar en calma"_s;
    EXPECT_EQ(changePassword(myapp(), AccountKind::Hashed, password), Outcome::Done);

    // The user file holds the code on one line and the digest on the next; the device keeps that
    // same digest, and the typed password still has to match afterwards.
    EXPECT_EQ(userFileOf(sample::kHashed, u".kv"_s), "1002\n" + sha256Hex(password).toUtf8());
    EXPECT_EQ(app.device.secrets.secret, sha256Hex(password));
    EXPECT_EQ(ComprovaCredencials(myapp(), u"1002"_s, password).outcome,
              CredentialCheck::Outcome::Match);
}

TEST_F(RequestsTest, APasswordThatWouldLockTheCustomerOutIsNotSent)
{
    myapp().usuario = sample::kPlain.code;
    // Sixty-four letters a have the form of a SHA-256 digest in hex, so such a password could be
    // confused with one.
    for (const QString& password : {u"Contraseña"_s, u"text"_s, u"a b"_s, QString(64, u'a')}) {
        EXPECT_EQ(changePassword(myapp(), AccountKind::Plain, password), Outcome::Failed);
    }
    EXPECT_EQ(changePassword(myapp(), AccountKind::Hashed, u"text"_s), Outcome::Failed);
    // The refusal comes before any contact with the server.
    EXPECT_THAT(office.ftpRequests(), IsEmpty());
}

TEST_F(RequestsTest, AFailedPasswordScriptStopsTheChangeAndLeavesNoTrace)
{
    myapp().usuario = sample::kPlain.code;
    office.refuseUploads();
    EXPECT_EQ(changePassword(myapp(), AccountKind::Plain, u"nueva"_s), Outcome::Failed);
    // The account script goes first, under a temporary name. Once it is refused, no upload of the
    // user file is tried, so the two cannot end up with different passwords.
    EXPECT_THAT(office.ftpRequests(), ElementsAre(u"STOR docs/.brelvanta_password%1.dll.part"_s.arg(
                                          myapp().device.iddevice)));

    // With the server gone the outcome is Offline and no longer Failed, and still no login is
    // remembered.
    office.stop();
    EXPECT_EQ(changePassword(myapp(), AccountKind::Plain, u"nueva"_s), Outcome::Offline);
    EXPECT_FALSE(hasRememberedLogin(myapp()));
    EXPECT_FALSE(QFile::exists(myapp().platform.folders.documents + u"/token.dll"_s));
}

} // namespace
} // namespace vendora
