#pragma once

#include "core/device/device_facts.h"
#include "core/device/order_outbox.h"
#include "core/device/receipt_outbox.h"
#include "core/records/cart_records.h"
#include "core/records/catalogue_records.h"
#include "core/records/customer_records.h"
#include "core/settings/hooks.h"
#include "core/settings/settings.h"
#include "platform/literals.h"
#include "platform/net/http_client.h"
#include "platform/platform.h"
#include "platform/sql/database.h"
#include "ui/contract/presenter.h"

#include <QObject>

#include <vector>

namespace vendora {

/// Which archives are due, and what the download queue is doing.
struct DownloadFlags {
    bool downSincro = false;
    bool downCat = false;
    bool downDes = false;
    bool downHig = false;
    bool downloading = false; ///< the sync archive's data are on their way
    bool queueRunning = false;
};

/// The app's shared state. It is never saved: each start rebuilds it. Operations on it are free
/// functions beside their topic.
struct MyApp {
    MyApp(Settings editionSettings, Platform devicePlatform, Presenter& presenter);
    Q_DISABLE_COPY_MOVE(MyApp)

    Settings settings;
    Hooks hooks;
    Platform platform;
    Presenter& ui;
    HttpClient http;

    DeviceFacts device;
    QString directoriCache; ///< the data directory
    QString pathDB;
    Database dbConn;

    // The session.
    QString usuario; ///< the logged-in customer's code; "" for a guest
    QString session; ///< the id of the usage session
    QString token;   ///< the push token
    DownloadFlags downloads;

    // The open order.
    cabeceraPedido dbCabecera;
    std::vector<liniaCarrito> dbLineas;
    QString num_Pedido;
    qint64 linDoc = 0;          ///< the last line id handed out
    bool stockRevisado = false; ///< the on-line stock check is up to date
    bool payingOrder = false;   ///< the card page is open for this order
    double tpcdtoPP = 0;        ///< the prompt-payment discount, percent
    /// A change of user has wiped the previous customer's prices, and the current customer's data
    /// has not been imported yet: no price is shown and no order leaves.
    bool awaitingCustomerData = false;

    // Payments and orders for the back office that the device had no room to store yet.
    std::vector<UndeliveredOrder> unstoredOrders;
    std::vector<UndeliveredPayment> unstoredPayments;

    // Records cached from the local database. A sync may replace them between any two events, so
    // nobody keeps a pointer or an index into them beyond `catalogueVersion`.
    Customer dbCliente;
    std::vector<articleCataleg> dbArticles;
    int catalogueVersion = 0; ///< grows each time `dbArticles` is replaced
    QStringList Habituales;   ///< article codes
    std::vector<PromotionLine> dbLinPromociones;
    std::vector<PromotionHeader> dbCapPromociones;
    std::vector<documentHistoric> dbHistorico;
    std::vector<Receipt> dbRecibos;
    QString ordenpro; ///< the stored order of the catalogue

    // Flags derived from stored data.
    bool hihaDocCom = false;  ///< there are commercial documents
    bool tarixCant = false;   ///< there are prices by quantity
    bool dtoxCant = false;    ///< there are discounts by quantity
    bool rutesSemana = false; ///< deliveries follow weekly routes

    // Where the user is in the catalogue.
    QString filtreCategoria;
    QString valorSearch;
    QString tipoSearch;
    QString selectedCategoria;
    double tableViewPosition = 0;

    /// Owns the callbacks that belong to no screen. Last, so that it is the first to go.
    QObject lifetime;

    bool isLoggedIn() const { return !usuario.isEmpty(); }

    /// The path of one of the app's own files in the data directory.
    QString dataPath(const QString& name) const { return directoriCache + u'/' + name; }
};

} // namespace vendora
