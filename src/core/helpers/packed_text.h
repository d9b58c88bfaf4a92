#pragma once

#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <limits>

namespace vendora {

/// A text held as a part of a block of many: the codes and descriptions of a whole catalogue cost
/// one allocation, not two for each article. A copy shares the block, which lasts as long as the
/// last text in it. Any text can stand alone too, in a block of its own.
class PackedText {
    struct Block : QSharedData {
        QString text;
    };

public:
    PackedText() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a record's field takes a text like a QString
    PackedText(const QString& text)
    {
        if (!text.isEmpty() && fits(text.size())) {
            m_block = new Block;
            m_block->text = text;
            m_length = static_cast<std::uint32_t>(text.size());
        }
    }

    QStringView view() const
    {
        return m_block ? QStringView(m_block->text).sliced(m_start, m_length) : QStringView();
    }
    QString text() const { return view().toString(); }
    // NOLINTNEXTLINE(google-explicit-constructor): reads wherever a QString does
    operator QString() const { return text(); }

    bool isEmpty() const { return m_length == 0; }

    friend bool operator==(const PackedText& one, const PackedText& other)
    {
        return one.view() == other.view();
    }
    friend bool operator==(const PackedText& packed, const QString& text)
    {
        return packed.view() == text;
    }

    /// Packs texts one after the other into blocks of its own.
    class Packer {
    public:
        PackedText operator()(QStringView text)
        {
            if (text.isEmpty() || !fits(text.size())) {
                return {};
            }
            if (!m_block || !fits(m_block->text.size() + text.size())) {
                m_block = new Block;
            }
            PackedText packed;
            packed.m_block = m_block;
            packed.m_start = static_cast<std::uint32_t>(m_block->text.size());
            packed.m_length = static_cast<std::uint32_t>(text.size());
            m_block->text.append(text);
            return packed;
        }

        /// Gives back what the last block holds spare; the texts packed so far stay as they are.
        void finish()
        {
            if (m_block) {
                m_block->text.squeeze();
            }
        }

    private:
        QExplicitlySharedDataPointer<Block> m_block;
    };

private:
    /// A part is placed by two 32-bit numbers; a longer text is never in a catalogue.
    static bool fits(qsizetype size) { return size <= std::numeric_limits<std::uint32_t>::max(); }

    QExplicitlySharedDataPointer<Block> m_block;
    std::uint32_t m_start = 0;
    std::uint32_t m_length = 0;
};

} // namespace vendora
