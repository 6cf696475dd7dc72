#include "notepad/qt/qt_rich_text.h"

#include <QBrush>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <algorithm>
#include <map>
#include <vector>

#include "ui/qt/conversions.h"

namespace notepad::qt {

namespace {

QColor colorOf(common::Color c) {
    return QColor(common::redOf(c), common::greenOf(c), common::blueOf(c));
}

common::Color colorFrom(const QColor& c) {
    return common::rgb(c.red(), c.green(), c.blue());
}

Qt::Alignment alignmentOf(rtf::Align a) {
    switch (a) {
        case rtf::Align::Center:
            return Qt::AlignHCenter;
        case rtf::Align::Right:
            return Qt::AlignRight;
        case rtf::Align::Justify:
            return Qt::AlignJustify;
        case rtf::Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

rtf::Align alignFrom(Qt::Alignment a) {
    if (a & Qt::AlignHCenter) {
        return rtf::Align::Center;
    }
    if (a & Qt::AlignRight) {
        return rtf::Align::Right;
    }
    if (a & Qt::AlignJustify) {
        return rtf::Align::Justify;
    }
    return rtf::Align::Left;
}

}  // namespace

QTextCharFormat toQt(const rtf::CharFormat& f, const rtf::CharFormat& defaults) {
    QTextCharFormat q;
    q.setFontFamilies(QStringList{ui::qt::qs(f.font.empty() ? defaults.font : f.font)});
    if (const double size = f.size > 0 ? f.size : defaults.size; size > 0) {
        q.setFontPointSize(size);
    }
    q.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    q.setFontItalic(f.italic);
    q.setFontUnderline(f.underline);
    q.setFontStrikeOut(f.strike);
    if (f.color) {
        q.setForeground(colorOf(*f.color));
    } else {
        q.clearForeground();
    }
    if (f.highlight) {
        q.setBackground(colorOf(*f.highlight));
    } else {
        q.clearBackground();
    }
    return q;
}

rtf::CharFormat fromQt(const QTextCharFormat& q, const rtf::CharFormat& defaults) {
    rtf::CharFormat f;
    const QStringList families = q.fontFamilies().toStringList();
    f.font = families.isEmpty() || families.front().isEmpty() ? defaults.font : families.front().toStdString();
    f.size = q.fontPointSize() > 0 ? q.fontPointSize() : defaults.size;
    f.bold = q.fontWeight() >= QFont::DemiBold;
    f.italic = q.fontItalic();
    f.underline = q.fontUnderline();
    f.strike = q.fontStrikeOut();
    if (q.hasProperty(QTextFormat::ForegroundBrush) && q.foreground().style() != Qt::NoBrush) {
        f.color = colorFrom(q.foreground().color());
    }
    if (q.hasProperty(QTextFormat::BackgroundBrush) && q.background().style() != Qt::NoBrush) {
        f.highlight = colorFrom(q.background().color());
    }
    return f;
}

void writeParagraph(QTextCursor& cursor, const rtf::Paragraph& paragraph, const rtf::CharFormat& defaults) {
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(alignmentOf(paragraph.align));
    cursor.setBlockFormat(block);
    for (const rtf::Span& s : paragraph.spans) {
        cursor.insertText(ui::qt::qs(s.text), toQt(s.format, defaults));
    }
    // An empty paragraph shows in the format of new text; typing goes on in the last format.
    if (paragraph.spans.empty()) {
        cursor.setBlockCharFormat(toQt(defaults, defaults));
    }
    cursor.setCharFormat(toQt(paragraph.spans.empty() ? defaults : paragraph.spans.back().format, defaults));
}

rtf::Paragraph readBlock(const QTextBlock& block, const rtf::CharFormat& defaults) {
    rtf::Paragraph p;
    p.align = alignFrom(block.blockFormat().alignment());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.isValid()) {
            continue;
        }
        QString text = f.text();
        // Objects and frame marks are no text of the note.
        text.remove(QChar::ObjectReplacementCharacter);
        text.remove(QChar(0xFDD0));
        text.remove(QChar(0xFDD1));
        p.spans.push_back(rtf::Span{text.toStdString(), fromQt(f.charFormat(), defaults)});
    }
    rtf::normalize(p);
    return p;
}

void fillDocument(QTextDocument& doc, const rtf::Document& note, const rtf::CharFormat& defaults) {
    // The text goes in at once in the note's most common format; only the pieces in other formats
    // and the paragraphs not aligned left are formatted one by one (a note of 20,000 lines in a
    // fraction of the time piece-by-piece insertion takes).
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    std::map<std::size_t, std::size_t> uses;  // index into formats -> characters
    std::vector<rtf::CharFormat> formats;
    QString text;
    for (std::size_t i = 0; i < note.paragraphs.size(); ++i) {
        if (i > 0) {
            text += QChar::ParagraphSeparator;
        }
        for (const rtf::Span& s : note.paragraphs[i].spans) {
            text += ui::qt::qs(s.text);
            auto it = std::find(formats.begin(), formats.end(), s.format);
            if (it == formats.end() && formats.size() < 64) {
                it = formats.insert(formats.end(), s.format);
            }
            if (it != formats.end()) {
                uses[static_cast<std::size_t>(it - formats.begin())] += s.text.size();
            }
        }
    }
    rtf::CharFormat common = defaults;
    std::size_t most = 0;
    for (const auto& [index, count] : uses) {
        if (count > most) {
            most = count;
            common = formats[index];
        }
    }
    doc.clear();
    QTextCursor c(&doc);
    c.beginEditBlock();
    const QTextCharFormat base = toQt(common, defaults);
    c.setBlockCharFormat(base);
    c.insertText(text, base);
    // Pieces in other formats, paragraphs aligned otherwise, empty paragraphs in the typing format.
    QTextBlock block = doc.begin();
    for (std::size_t i = 0; i < note.paragraphs.size() && block.isValid(); ++i, block = block.next()) {
        const rtf::Paragraph& p = note.paragraphs[i];
        if (p.align != rtf::Align::Left) {
            QTextCursor b(block);
            QTextBlockFormat f = b.blockFormat();
            f.setAlignment(alignmentOf(p.align));
            b.setBlockFormat(f);
        }
        int at = block.position();
        for (const rtf::Span& s : p.spans) {
            const int n = static_cast<int>(ui::qt::qs(s.text).size());
            if (!(s.format == common)) {
                QTextCursor r(&doc);
                r.setPosition(at);
                r.setPosition(at + n, QTextCursor::KeepAnchor);
                r.setCharFormat(toQt(s.format, defaults));
            }
            at += n;
        }
        if (p.spans.empty() && !(common == defaults)) {
            QTextCursor(block).setBlockCharFormat(toQt(defaults, defaults));
        }
    }
    c.endEditBlock();
    doc.setUndoRedoEnabled(undo);
}

}  // namespace notepad::qt
