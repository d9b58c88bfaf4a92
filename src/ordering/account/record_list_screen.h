#pragma once

#include "core/screens/app_screen.h"
#include "ordering/account/record_filter.h"
#include "ordering/account/record_list_model.h"
#include "ordering/dates/date_picker.h"

namespace vendora {

/// What the receipts and the document history share: a list that is narrowed by text and dates,
/// its filter bar, and a menu for the row that is tapped.
class RecordListScreen : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY filterChanged)
    Q_PROPERTY(bool filterBarShown READ isFilterBarShown NOTIFY filterChanged)
    Q_PROPERTY(vendora::RecordListModel* rows READ rows CONSTANT)
    Q_PROPERTY(vendora::DatePicker* picker READ picker CONSTANT)

public:
    QString title() const { return m_subject.title; }
    QString emptyText() const;
    bool isFilterBarShown() const { return m_filterBarShown; }
    RecordListModel* rows() { return &m_rows; }
    DatePicker* picker() { return &m_picker; }

    Q_INVOKABLE void goBack();
    Q_INVOKABLE void search();
    Q_INVOKABLE void chooseDates();
    Q_INVOKABLE void removeFilter();
    /// `corner` is the row's top right corner in the window.
    Q_INVOKABLE void tapRow(int row, QPointF corner);

    void popupSelect(const std::optional<resultatSeleccio>& result) override;
    void resumeSearch(const resultatCerca& result) override;
    void onRecordsReloaded() override { refill(); }

signals:
    void filterChanged();

protected:
    struct Subject {
        QString title;
        QString emptyText;
        SearchScope scope;
        ChooserMode rowMenu;
    };

    RecordListScreen(MyApp& myapp, Subject subject);

    /// Keeps the records that pass the filter, and gives their rows.
    virtual std::vector<RecordRow> select(const RecordFilter& filter) = 0;
    /// Keeps a copy of the row's record, which a sync cannot change; false when it has no menu.
    virtual bool choose(int row) = 0;
    /// Carries out an option of the row menu, counted from 1, on the chosen record.
    virtual void act(int option) = 0;

    void onWillShow() override { refill(); }
    void onRotate() override;
    void onWillHide() override { m_picker.close(); }

private:
    void refill();
    void pickBound(QString& bound);
    void applyFilter(bool barShown);

    Subject m_subject;
    RecordFilter m_filter;
    bool m_filterBarShown = false;
    RecordListModel m_rows;
    DatePicker m_picker;
};

} // namespace vendora
