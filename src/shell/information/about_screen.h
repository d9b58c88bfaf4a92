#pragma once

#include "shell/information/information_screen.h"

#include <QUrl>

namespace vendora {

/// `about`: the company, its terms and its location, and how fresh the data are. Leaving it asks
/// for the privacy policy to be accepted, until it is.
class AboutScreen : public InformationScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(bool hasLocation READ hasLocation CONSTANT)
    Q_PROPERTY(bool hasSystemSettings READ hasSystemSettings CONSTANT)
    Q_PROPERTY(Topic topic READ topic NOTIFY topicChanged)
    Q_PROPERTY(QUrl page MEMBER m_page NOTIFY topicChanged)
    Q_PROPERTY(QString lastUpdate READ lastUpdate NOTIFY topicChanged)
    Q_PROPERTY(QString lastCheck READ lastCheck NOTIFY topicChanged)

public:
    enum class Topic { Information, Terms, Data, Location };
    Q_ENUM(Topic)

    using InformationScreen::InformationScreen;

    QString heading() const { return u"Acerca de "_s + myapp.settings.nomEmpresa; }
    QString version() const { return u"Vendora "_s + myapp.device.Appversion; }
    bool hasLocation() const { return !myapp.settings.ubicacion.isEmpty(); }
    bool hasSystemSettings() const { return !myapp.device.isAndroid(); }
    Topic topic() const { return m_topic; }
    QString lastUpdate() const;
    QString lastCheck() const;

    Q_INVOKABLE void choose(vendora::AboutScreen::Topic topic);
    Q_INVOKABLE void openSystemSettings();
    Q_INVOKABLE void back();
    /// Asks the same question as the back button while the policy is not accepted.
    bool answerBackKey() override;

signals:
    void topicChanged();

protected:
    void onWillShow() override { choose(Topic::Information); }
    void onRotate() override { choose(Topic::Information); }

private:
    void leave();

    Topic m_topic = Topic::Information;
    QUrl m_page;
};

} // namespace vendora
