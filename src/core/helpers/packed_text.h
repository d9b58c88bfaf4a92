#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QLatin1StringView>
#include <QSharedData>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace vendora {

/// A text held as a part of a block of many: the codes and descriptions of a whole catalogue cost
/// one allocation, not two for each article, and a text that Latin-1 can write takes a byte for
/// each character. A copy shares the block, which lasts as long as the last text in it. Any text
/// can stand alone too, in a block of its own.
class PackedText {
    struct Block : QSharedData {
        QByteArray bytes;
    };

public:
    PackedText() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a record's field takes a text like a QString
    PackedText(const QString& text)
    {
        Packer packer;
        *this = packer(text);
        packer.finish();
    }

    QString text() const { return view().toString(); }
    // NOLINTNEXTLINE(google-explicit-constructor): reads wherever a QString does
    operator QString() const { return text(); }

    bool isEmpty() const { return m_length == 0; }

    /// The text where it lies in its block, for as long as this text or a copy of it lasts. Views
    /// compare by their UTF-16 code units, as QString orders texts.
    QAnyStringView view() const
    {
        if (!m_block) {
            return {};
        }
        const char* start = m_block->bytes.constData() + m_start;
        const qsizetype length = m_length & ~kWide;
        if ((m_length & kWide) != 0) {
            return QStringView(reinterpret_cast<const char16_t*>(start), length);
        }
        return QLatin1StringView(start, length);
    }

    friend bool operator==(const PackedText& one, const PackedText& other)
    {
        return QAnyStringView::equal(one.view(), other.view());
    }
    friend bool operator==(const PackedText& packed, const QString& text)
    {
        return QAnyStringView::equal(packed.view(), text);
    }

    /// Packs texts one after the other into blocks of its own.
    class Packer {
    public:
        PackedText operator()(QStringView text)
        {
            const bool latin1 = isLatin1(text);
            const qsizetype size = latin1 ? text.size() : 2 * text.size();
            if (text.isEmpty() || size > kMostBytes) {
                return {};
            }
            if (!m_block || m_block->bytes.size() + size + 1 > kMostBytes) {
                m_block = new Block;
            }
            QByteArray& bytes = m_block->bytes;
            if (!latin1 && bytes.size() % 2 != 0) {
                bytes.append('\0'); // UTF-16 stands on an even offset
            }
            PackedText packed;
            packed.m_block = m_block;
            packed.m_start = static_cast<std::uint32_t>(bytes.size());
            packed.m_length = static_cast<std::uint32_t>(text.size()) | (latin1 ? 0 : kWide);
            if (latin1) {
                const qsizetype start = bytes.size();
                bytes.resize(start + size);
                for (qsizetype at = 0; at < text.size(); ++at) {
                    bytes[start + at] = static_cast<char>(text[at].unicode());
                }
            } else {
                bytes.append(reinterpret_cast<const char*>(text.utf16()), size);
            }
            return packed;
        }

        /// Gives back what the last block holds spare; the texts packed so far stay as they are.
        void finish()
        {
            if (m_block) {
                m_block->bytes.squeeze();
            }
        }

    private:
        static bool isLatin1(QStringView text)
        {
            for (const QChar character : text) {
                if (character.unicode() > 0xff) {
                    return false;
                }
            }
            return true;
        }

        QExplicitlySharedDataPointer<Block> m_block;
    };

private:
    /// The length's top bit: the text is in UTF-16, not in Latin-1.
    static constexpr std::uint32_t kWide = 0x8000'0000;
    /// A part is placed by 32-bit numbers; a longer text is never in a catalogue.
    static constexpr qsizetype kMostBytes = 0x7fff'ffff;

    QExplicitlySharedDataPointer<Block> m_block;
    std::uint32_t m_start = 0;
    std::uint32_t m_length = 0;
};

} // namespace vendora
