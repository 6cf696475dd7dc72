/*
 * Moves a note between the rtf model and a QTextDocument. fillDocument clears the document and
 * writes each paragraph through writeParagraph, which converts every span's format with toQt;
 * readBlock turns one block's fragments back into spans with fromQt and then normalize. Both
 * directions take the same defaults: a span with no face or size shows in the default one, and a
 * fragment that lacks them reads back with the default's values filled in.
 */
#include "notepad/qt/qt_rich_text.h"

#include <QBrush>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextDocument>

#include "ui/qt/conversions.h"

namespace notepad::qt {

namespace {

// Builds an opaque Qt colour from the three channels common::redOf, greenOf and blueOf extract;
// colorFrom goes back through common::rgb and drops any alpha the QColor carries.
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

// Tests the horizontal-centre bit first, then right, then justify; a mask with none of them, such
// as Qt::AlignLeft or a purely vertical flag, reads as Left.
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
    // When both the span and the defaults have size 0, no point size is set and Qt's own font size
    // applies.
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
    // Any weight from DemiBold up counts as bold, so a semibold fragment reads back as bold and
    // toQt then writes it as QFont::Bold.
    f.bold = q.fontWeight() >= QFont::DemiBold;
    f.italic = q.fontItalic();
    f.underline = q.fontUnderline();
    f.strike = q.fontStrikeOut();
    // A colour is taken only when the brush property exists and actually paints; otherwise the
    // field stays empty, meaning automatic colour or no background.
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
    // Each fragment is a run of one character format and becomes one span; normalize then drops
    // spans the removals left empty and joins neighbours whose converted formats compare equal.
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
    // clear() leaves one empty block, which the first paragraph fills; each later paragraph opens
    // a new block first, so N paragraphs give N blocks.
    doc.clear();
    QTextCursor c(&doc);
    c.beginEditBlock();
    for (std::size_t i = 0; i < note.paragraphs.size(); ++i) {
        if (i > 0) {
            c.insertBlock();
        }
        writeParagraph(c, note.paragraphs[i], defaults);
    }
    c.endEditBlock();
}

}  // namespace notepad::qt
