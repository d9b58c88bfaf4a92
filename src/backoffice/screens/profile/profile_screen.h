#pragma once

#include "backoffice/screens/profile/profile_rows.h"
#include "core/screens/app_screen.h"

#include <QtQml/qqmlregistration.h>

namespace vendora {

/// `fichausuario`: the customer's own data as the back office holds them, and the way to the
/// password change.
class ProfileScreen : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(vendora::ProfileRows* rows READ rows CONSTANT)
    Q_PROPERTY(bool hasOptions READ hasOptions CONSTANT)

public:
    using AppScreen::AppScreen;

    ProfileRows* rows() { return &m_rows; }
    bool hasOptions() const { return myapp.settings.canviPassword; }

    Q_INVOKABLE void showOptions();
    Q_INVOKABLE void showAddresses();
    Q_INVOKABLE void back();

    void popupSelect(const std::optional<resultatSeleccio>& result) override;
    void onRecordsReloaded() override { m_rows.show(myapp.dbCliente); }

protected:
    void onWillShow() override { m_rows.show(myapp.dbCliente); }
    void onRotate() override;

private:
    ProfileRows m_rows;
};

} // namespace vendora
