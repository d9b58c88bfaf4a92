/*
 * Checks the offer to refresh an article's stock: whether it is made at all, and that an accepted
 * one is completed without the sheet that asked.
 */
#include "catalogue/sheet/stock_refresh.h"
#include "pricing/stock.h"
#include "support/scripted_http_server.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace vendora {
namespace {

TEST(StockRefreshTest, NothingIsOfferedWithoutAController)
{
    TestApp app;
    app.myapp().settings.HostKvController.clear();
    offerStockRefresh(app.myapp(), u"A"_s, &app.myapp().lifetime, [] {});
    EXPECT_TRUE(app.ui.alerts.empty());
}

TEST(StockRefreshTest, AReplyAfterTheSheetHasGoneIsStillStoredAndTold)
{
    ScriptedHttpServer controller;
    // The figure comes with a decimal comma and must be stored as 12.5.
    controller.answer("/SYNC/DISP1/brelvantapc.zip", httpAnswer(200, "STOCK#12,5"));
    TestApp app;
    app.myapp().settings.HostKvController = controller.url();
    app.sql("INSERT INTO articles (codic_article, existencias) VALUES ('A', 1)");

    auto sheet = std::make_unique<QObject>();
    offerStockRefresh(app.myapp(), u"A"_s, sheet.get(), [] { ADD_FAILURE(); });
    app.ui.answer(1);
    // The sheet goes before waitUntil() lets the reply in. Its callback must not run, while the
    // stock and the message, which belong to the app, still follow.
    sheet.reset();

    ASSERT_TRUE(app.waitUntil([&] { return !app.ui.alerts.empty(); }));
    EXPECT_EQ(app.ui.alertMessages(), QStringList{u"Stock actualizado"_s});
    EXPECT_EQ(stockOf(app.myapp(), u"A"_s).existencias, 12.5);
}

} // namespace
} // namespace vendora
