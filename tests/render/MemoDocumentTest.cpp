// The memo's files: RTF we write read back by a real word processor, RTF it writes
// read by us, and plain text.

#include "memo/MemoDocument.h"
#include "GuiApplication.h"
#include "memo/PrnRichEdit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

namespace lumivar {
namespace {

// Title (centred, bold), a line with an italic word, two bullets, one number.
void FillSample(QTextDocument& doc)
{
    PrepareMemoDocument(doc);
    QTextCursor c(&doc);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centre);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontPointSize(14);
    c.insertText(QStringLiteral("Iluminação do escritório"), bold);
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertText(QStringLiteral("Luminárias de "));
    QTextCharFormat italic;
    italic.setFontItalic(true);
    c.insertText(QStringLiteral("encastrar"), italic);
    c.insertText(QStringLiteral(" com grelha Ω"), QTextCharFormat());
    c.insertBlock();
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    c.createList(bullets);
    c.insertText(QStringLiteral("Corpo em aço"));
    c.insertBlock();
    c.insertText(QStringLiteral("Reflector especular"));
    c.insertBlock(QTextBlockFormat());
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    c.createList(numbers);
    c.insertText(QStringLiteral("Garantia"));
}

// Converts `file` with the headless word processor; the converted file's path, or
// empty when the conversion failed.
QString Convert(const QString& file, const QString& to, const QTemporaryDir& work)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString out = work.filePath(to);
    QDir().mkpath(out);
    QProcess p;
    p.start(soffice,
            {QStringLiteral("-env:UserInstallation=file://") + work.filePath(QStringLiteral("profile")),
             QStringLiteral("--headless"), QStringLiteral("--convert-to"), to, QStringLiteral("--outdir"), out, file});
    if (!p.waitForFinished(180000) || p.exitCode() != 0)
        return {};
    const QString result = QDir(out).filePath(QFileInfo(file).completeBaseName() + QLatin1Char('.') + to);
    return QFile::exists(result) ? result : QString();
}

class MemoFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApplication();
        ASSERT_TRUE(m_dir.isValid());
    }
    QTemporaryDir m_dir;
};

TEST_F(MemoFiles, SavedRtfReadsBackInAWordProcessorAndItsRtfReadsBackHere)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    QTextDocument doc;
    FillSample(doc);
    const QString ours = m_dir.filePath(QStringLiteral("memoria.rtf"));
    ASSERT_TRUE(SaveMemoFile(doc, ours).Ok());

    // Ours, as the word processor sees it.
    const QString html = Convert(ours, QStringLiteral("html"), m_dir);
    ASSERT_FALSE(html.isEmpty());
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(f.readAll()).simplified();
    EXPECT_TRUE(
        page.contains(QRegularExpression(QStringLiteral("<p align=\"center\"[^>]*>.*<b>Iluminação do escritório</b>"))))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<i>encastrar</i>"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("com grelha Ω")));
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral(
        "<ul>\\s*<li>.*Corpo em aço.*<li>.*Reflector especular.*</ul>\\s*<ol>\\s*<li>.*Garantia.*</ol>"))))
        << page.toStdString();

    // The word processor's own RTF, read by us.
    const QString theirs = Convert(ours, QStringLiteral("rtf"), m_dir);
    ASSERT_FALSE(theirs.isEmpty());
    QTextDocument back;
    PrepareMemoDocument(back);
    ASSERT_TRUE(LoadMemoFile(back, theirs).Ok());
    QStringList texts;
    for (QTextBlock b = back.begin(); b.isValid(); b = b.next())
        texts << b.text();
    while (!texts.isEmpty() && texts.back().isEmpty())
        texts.removeLast();
    EXPECT_EQ(texts,
              QStringList({QStringLiteral("Iluminação do escritório"),
                           QStringLiteral("Luminárias de encastrar com grelha Ω"), QStringLiteral("Corpo em aço"),
                           QStringLiteral("Reflector especular"), QStringLiteral("Garantia")}));
    const QTextBlock title = back.begin();
    EXPECT_TRUE(title.blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_EQ(title.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(title.begin().fragment().charFormat().fontPointSize(), 14.0);
    const QTextBlock line = title.next();
    bool italicSeen = false;
    for (auto it = line.begin(); !it.atEnd(); ++it)
        if (it.fragment().text() == QStringLiteral("encastrar"))
            italicSeen = it.fragment().charFormat().fontItalic();
    EXPECT_TRUE(italicSeen);
    const QTextBlock first = line.next();
    const QTextBlock second = first.next();
    const QTextBlock third = second.next();
    ASSERT_TRUE(first.textList() && third.textList());
    EXPECT_EQ(first.textList(), second.textList());
    EXPECT_EQ(first.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(third.textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(third.textList()->itemText(third), QStringLiteral("1."));
}

TEST_F(MemoFiles, PlainTextKeepsEveryCharacter)
{
    struct Case {
        QString text;
        QByteArray bytes; // as written
    };
    const Case cases[] = {
        {QStringLiteral("Ação\nfim"), QByteArray("A\xE7\xE3o\r\nfim")}, // Windows-1252 while it holds the text
        {QStringLiteral("Ω ação"), QByteArray("\xEF\xBB\xBF\xCE\xA9 a\xC3\xA7\xC3\xA3o")}, // UTF-8 when it does not
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        PrepareMemoDocument(doc);
        doc.setPlainText(c.text);
        const QString path = m_dir.filePath(QStringLiteral("memoria.txt"));
        ASSERT_TRUE(SaveMemoFile(doc, path).Ok());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.bytes);
        QTextDocument back;
        ASSERT_TRUE(LoadMemoFile(back, path).Ok());
        EXPECT_EQ(back.toPlainText(), c.text);
    }
}

TEST_F(MemoFiles, AFailedSaveLeavesTheOldFile)
{
    const QString path = m_dir.filePath(QStringLiteral("memoria.rtf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("{\\rtf1 antigo}");
    }
    // The folder cannot take the temporary file: a file sits where it should be.
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("novo"));
    EXPECT_FALSE(SaveMemoFile(doc, path + QStringLiteral("/dentro.rtf")).Ok());
    QTextDocument back;
    ASSERT_TRUE(LoadMemoFile(back, path).Ok());
    EXPECT_EQ(back.toPlainText(), QStringLiteral("antigo"));
    EXPECT_FALSE(LoadMemoFile(back, m_dir.filePath(QStringLiteral("nenhum.rtf"))).Ok());
    EXPECT_EQ(back.toPlainText(), QStringLiteral("antigo"));
}

TEST_F(MemoFiles, PrintedMemoFlowsAcrossPagesWithoutLosingALine)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTextDocument memo;
    PrepareMemoDocument(memo);
    QTextCursor c(&memo);
    QTextCharFormat big;
    big.setFontPointSize(20);
    for (int i = 1; i <= 120; ++i) {
        if (i > 1)
            c.insertBlock();
        // Some paragraphs wrap over several lines, some are in a larger size.
        c.insertText(QStringLiteral("Linha%1").arg(i) +
                         (i % 7 == 0 ? QStringLiteral(" palavra").repeated(40) : QString()),
                     i % 11 == 0 ? big : QTextCharFormat());
    }
    TPrnRichEdit document;
    document.ComposeCallback = [&memo](TPrintPreview& composer) { DrawMemo(composer, memo); };
    document.ComposeReport();
    EXPECT_EQ(document.SheetKind, TPrnRichEdit::Kind);
    ASSERT_GE(document.PageCount(), 3);
    const QString pdf = m_dir.filePath(QStringLiteral("memoria.pdf"));
    ASSERT_TRUE(document.ExportPages(FormatPdf, pdf)) << document.LastError.toStdString();
    QProcess p;
    p.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // Every line once, in order, across the page breaks.
    qsizetype at = 0;
    for (int i = 1; i <= 120; ++i) {
        const QRegularExpression line(QStringLiteral("\\bLinha%1\\b").arg(i));
        const QRegularExpressionMatch m = line.match(text, at);
        ASSERT_TRUE(m.hasMatch()) << "Linha" << i;
        at = m.capturedEnd();
        EXPECT_FALSE(line.match(text, at).hasMatch()) << "Linha" << i << " twice";
    }
    EXPECT_EQ(text.count(QStringLiteral("palavra")), 17 * 40);
    EXPECT_EQ(text.count(QChar::FormFeed), document.PageCount());
}

} // namespace
} // namespace lumivar
