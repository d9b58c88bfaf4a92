#pragma once

#include "ordering/account/record_list_screen.h"

namespace vendora {

/// `cobros`: the pending receipts, each of which can be paid by card.
class ReceiptsScreen : public RecordListScreen {
public:
    explicit ReceiptsScreen(MyApp& myapp);

protected:
    std::vector<RecordRow> select(const RecordFilter& filter) override;
    bool choose(int row) override;
    void act(int option) override;

private:
    std::vector<Receipt> m_listed;
    Receipt m_chosen;
};

} // namespace vendora
