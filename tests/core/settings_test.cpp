/*
 * Checks the two layers that settings come from. The `EditionTest` cases write a small TOML file
 * and load it over the built-in edition, getting either complete settings or a single error
 * message. The `StoredSettingsTest` cases fill database tables first and then call `read()`, which
 * completes and tidies the stored rows and carries them into the app's settings, price discount
 * and hooks.
 */
#include "core/database/stored_settings.h"
#include "core/helpers/lookups.h"
#include "core/settings/edition.h"
#include "core/settings/setting_keys.h"
#include "platform/files/files.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace vendora {
namespace {

class EditionTest : public testing::Test {
protected:
    // Each call overwrites the same file, so one case leaves nothing behind for the next.
    std::variant<Settings, SettingsError> load(const QByteArray& content)
    {
        writeFile(m_path, content);
        return loadSettings(m_path);
    }

    // Must stay declared above `m_path`: members are initialised in the order of declaration, and
    // the path is built from this folder.
    QTemporaryDir m_folder;
    QString m_path = m_folder.filePath(u"config.toml"_s);
};

TEST_F(EditionTest, TheEditionNamesEverySetting)
{
    const QByteArray edition = readFile(u":/edition.toml"_s).value();
    for (const SettingKey& key : kSettingKeys) {
        EXPECT_TRUE(edition.contains(std::string(key.name).append(" = ").c_str())) << key.name;
    }
}

TEST_F(EditionTest, AFileIsLaidOverTheEdition)
{
    // `std::get` throws when the load gave an error, so a refused file fails the test here.
    const auto settings =
        std::get<Settings>(load("FtpPort = 2121\nFtpSSL = true\nURLtwitter = ''"));
    EXPECT_EQ(settings.FtpPort, 2121);
    EXPECT_TRUE(settings.FtpSSL);
    EXPECT_EQ(settings.URLtwitter, "");
    // The file does not mention this key or the next, so both keep the edition's values.
    EXPECT_EQ(settings.ColorBarra, QColor(80, 70, 96));
    EXPECT_EQ(settings.bloquearVentaImporteMinimo, 50);
}

TEST_F(EditionTest, AFaultNamesTheFileAndTheKeyButNoValue)
{
    const std::pair<const char*, const char*> cases[] = {
        {"FtpPas = 'hush'", "FtpPas: unknown key"},
        {"FtpPass = 1234", "FtpPass: expected a text in quotes"},
        {"\nFtpPass = hush", "FtpPass: line 2 is not valid TOML"},
        {"hush", "line 1 is not valid TOML"},
        {"FtpSSL = 1", "FtpSSL: expected true or false"},
        {"FtpPort = 65536", "FtpPort: expected a port number, from 1 to 65535"},
        {"DecPreus = 1.5", "DecPreus: expected a whole number, 0 or more"},
        {"DescuentoAplicado = true", "DescuentoAplicado: expected a number"},
        {"TipoCatalogo = 4", "TipoCatalogo: expected 1, 2 or 3"},
    };
    for (const auto& [content, fault] : cases) {
        // The whole message is compared, so a value such as "hush" slipping into it would fail the
        // case.
        EXPECT_EQ(std::get<SettingsError>(load(content)).message, m_path + ": " + fault);
    }
    EXPECT_EQ(std::get<SettingsError>(loadSettings(u"/missing.toml"_s)).message,
              "/missing.toml: the file cannot be read");
}

class StoredSettingsTest : public testing::Test, protected TestApp {
protected:
    void read()
    {
        CheckParametres(myapp());
        ReadParametros(myapp());
    }
};

TEST_F(StoredSettingsTest, DefaultRowsAreAddedOnceAndGiveDecimalsOnlyToPrices)
{
    read();
    read();
    // Selecting from two tables pairs every row of one with every row of the other. The count is 1
    // only if each has exactly one row; a second row in either would make it 2.
    EXPECT_EQ(Dlookup(myapp(), "count(*)", "parametres, configuration"), 1);
    EXPECT_EQ(myapp().settings.DecPreus, 2);
    EXPECT_EQ(myapp().settings.DecCantitats, 0);
}

TEST_F(StoredSettingsTest, TheConfigurationOverridesTheEditionOfOtherCompaniesOnly)
{
    sql("INSERT INTO configuration (TipoCatalogo, ImportPedidos, ordenpro, TPV_Url)"
        " VALUES ('Reposición', 12.5, 'Codigo', '');"
        "INSERT INTO parametres (decimalspreus) VALUES (3)");
    Settings& settings = myapp().settings;
    read();
    EXPECT_EQ(settings.TipoCatalogo, CatalogueLayout::ImageGrid);
    EXPECT_EQ(settings.DecPreus, 3);
    EXPECT_EQ(myapp().ordenpro, "Codigo");

    // The stored rows stay the same; only the company changes, and now the configuration's layout
    // and minimum amount are taken.
    settings.nomEmpresa = u"Dunor"_s;
    read();
    EXPECT_EQ(settings.TipoCatalogo, CatalogueLayout::Replenishment);
    EXPECT_EQ(settings.bloquearVentaImporteMinimo, 12.5);
    // The stored address is empty, so the default one is used.
    EXPECT_EQ(settings.urlTPV, settings.urlTPVDefecto);
    EXPECT_FALSE(settings.ShowHistorico);
}

TEST_F(StoredSettingsTest, ABlockedCustomerIsLoadedAndRefusedEveryProduct)
{
    EXPECT_TRUE(myapp().hooks.PreSaveProd({}));
    sql("INSERT INTO clients (codic_client, estado, descompte) VALUES ('C1', '2', 1.5)");
    read();
    EXPECT_EQ(myapp().tpcdtoPP, 1.5);
    EXPECT_FALSE(myapp().hooks.PreSaveProd({}));
    // One alert for two calls: the first, made before the customer was loaded, was allowed
    // silently.
    EXPECT_EQ(ui.alertMessages(), QStringList(myapp().settings.txtClienteBloqueado));
}

TEST_F(StoredSettingsTest, ImportedTablesAreTidied)
{
    // Code 1 occurs only inside 10, x lacks its closing semicolon, and _b would match ab if its
    // underscore were read as a LIKE wildcard. These three must go, while AB stays despite the
    // different case.
    sql("INSERT INTO clients (codic_client) VALUES ('C1');"
        "INSERT INTO articles (idcategoria, unidadmedida) VALUES (';ab;10;x', 'CJ');"
        "INSERT INTO Categorias (codigo) VALUES ('AB'), ('10'), ('1'), ('x'), ('_b');"
        "INSERT INTO tarixprodu (codic_article, codic_tarifa, cant_minima)"
        " VALUES ('A', 'T1', 5), ('A', 'T2', 0), ('B', 'T1', NULL);"
        "INSERT INTO LinVentaTemp (codic_client) VALUES ('C1'), ('C2'), (''), (NULL)");
    read();
    EXPECT_EQ(Dlookup(myapp(), "group_concat(codigo)", "Categorias"), "AB,10");
    EXPECT_EQ(Dlookup(myapp(), "group_concat(codic_tarifa)", "tarixprodu", "codic_article = 'A'"),
              "T2");
    // A NULL minimum is kept like 0; only the row with a minimum of 5 is removed.
    EXPECT_TRUE(anyRow(myapp(), "tarixprodu", "codic_article = 'B'"));
    // Of the four lines only C2's goes. The empty and NULL customers are kept.
    EXPECT_EQ(Dlookup(myapp(), "count(*)", "LinVentaTemp"), 3);
    EXPECT_FALSE(anyRow(myapp(), "LinVentaTemp", "codic_client = 'C2'"));
    EXPECT_EQ(Dlookup(myapp(), "unidadmedida", "articles"), "");
    EXPECT_FALSE(myapp().tarixCant);
}

} // namespace
} // namespace vendora
