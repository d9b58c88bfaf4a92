/*
 * Checks that opening a document fails while no program is registered for its type, and succeeds
 * once one is. The fixture points the environment at a temporary folder and restores it
 * afterwards, so programs installed on the machine play no part. The viewer is a shell script that
 * writes its argument to a file, which the test then reads back.
 */
#include "platform/files/files.h"
#include "platform/literals.h"
#include "platform/services/desktop_services.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace vendora {
namespace {

/// A desktop of its own, which knows no program until the test installs one.
class DesktopServicesTest : public testing::Test {
protected:
    // The old values are saved before anything is overwritten. Every variable set below is also in
    // kVariables, so the destructor puts all of them back.
    DesktopServicesTest()
    {
        for (const char* name : kVariables) {
            m_saved.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
        qputenv("XDG_CONFIG_HOME", path("config").toUtf8());
        qputenv("XDG_DATA_HOME", path("data").toUtf8());
        qputenv("XDG_CONFIG_DIRS", path("none").toUtf8());
        qputenv("XDG_DATA_DIRS", path("none").toUtf8());
        qputenv("MAILCAPS", path("mailcap").toUtf8());
        writeFile(path("mailcap"), "");
        writeFile(document, "%PDF-1.4\n");
    }

    ~DesktopServicesTest() override
    {
        // A null value means the variable was not set at all, while an empty one means it was set
        // to nothing; the two are restored differently.
        for (const auto& [name, value] : m_saved) {
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        }
    }

    QString path(const QString& relative) const { return m_home.filePath(relative); }

    /// A program for PDF documents that notes what it was given in "opened.txt".
    void installViewer()
    {
        const QString program = path("viewer.sh");
        // The shell script takes the document as "$1"; the quotes keep a path with spaces in one
        // piece.
        writeFile(program, u"#!/bin/sh\necho \"$1\" > '%1'\n"_s.arg(path("opened.txt")).toUtf8());
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Only %1 is filled in by arg(). The %s stays in the mailcap line, where it stands for the
        // name of the file to open.
        writeFile(path("mailcap"), u"application/pdf; %1 %s\n"_s.arg(program).toUtf8());
    }

    // Members are built in the order declared, and path() reads m_home, so m_home has to come
    // before document and services.
    QTemporaryDir m_home;
    const QString document = path("Tarifa.pdf");
    DesktopServices services{m_home.path()};

private:
    // What leads the desktop's helper to a program that the test does not control.
    static constexpr const char* kVariables[] = {"XDG_CONFIG_HOME",
                                                 "XDG_DATA_HOME",
                                                 "XDG_CONFIG_DIRS",
                                                 "XDG_DATA_DIRS",
                                                 "XDG_CURRENT_DESKTOP",
                                                 "DESKTOP_SESSION",
                                                 "KDE_FULL_SESSION",
                                                 "GNOME_DESKTOP_SESSION_ID",
                                                 "DISPLAY",
                                                 "WAYLAND_DISPLAY",
                                                 "BROWSER",
                                                 "MAILCAPS"};
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

TEST_F(DesktopServicesTest, ADocumentOpensOnlyWhereSomeProgramTakesItsType)
{
    EXPECT_FALSE(services.openFile(document));
    EXPECT_FALSE(QFile::exists(path("opened.txt")));

    installViewer();
    EXPECT_TRUE(services.openFile(document));
    // Nothing waits here, so the script must have finished by the time openFile returns. trimmed()
    // removes the newline that echo adds.
    EXPECT_EQ(readFile(path("opened.txt")).value_or("").trimmed(), document.toUtf8());
}

} // namespace
} // namespace vendora
