#pragma once

#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>

namespace vendora {

/// A text that many records repeat, such as a family or a unit, held at the cost of one pointer:
/// the records that hold the same text share one counted copy, which lasts as long as the last of
/// them.
class SharedText {
public:
    SharedText() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a record's field takes a text like a QString
    SharedText(const QString& text) : m_text(text.isEmpty() ? nullptr : new Node(text)) {}

    const QString& text() const { return m_text ? m_text->text : empty(); }
    // NOLINTNEXTLINE(google-explicit-constructor): reads wherever a QString does
    operator const QString&() const { return text(); }
    const QString* operator->() const { return &text(); }

    bool isEmpty() const { return !m_text; }

    /// The copy that it shares; equal texts taken from one pool are one copy.
    const void* copy() const { return m_text.data(); }

    friend bool operator==(const SharedText& one, const SharedText& other)
    {
        return one.m_text == other.m_text || one.text() == other.text();
    }
    friend bool operator==(const SharedText& shared, const QString& text)
    {
        return shared.text() == text;
    }

private:
    struct Node : QSharedData {
        explicit Node(QString text) : text(std::move(text)) {}

        QString text;
    };

    static const QString& empty()
    {
        static const QString none;
        return none;
    }

    QExplicitlySharedDataPointer<Node> m_text;
};

} // namespace vendora
