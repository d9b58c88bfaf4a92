#pragma once

#include "ordering/account/record_list_screen.h"

namespace vendora {

/// `docshistory`: past documents, each of which can be viewed, asked for or repeated into the cart.
class HistoryScreen : public RecordListScreen {
public:
    explicit HistoryScreen(MyApp& myapp);

protected:
    std::vector<RecordRow> select(const RecordFilter& filter) override;
    bool choose(int row) override;
    void act(int option) override;

private:
    void view();
    void offerToRepeat();
    void repeat();

    std::vector<documentHistoric> m_listed;
    DocumentKey m_chosen;
};

} // namespace vendora
