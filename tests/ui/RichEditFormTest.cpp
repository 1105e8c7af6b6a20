// The memo editor: the assembled memo, its save questions and their cancel rules,
// bullets and numbering, the paragraph dialog, and the frame's command.

#include "app/Main.h"
#include "app/SettingsBackend.h"
#include "memo/MemoDocument.h"
#include "memo/MemoRuler.h"
#include "memo/ParagDlg.h"
#include "memo/REForm.h"
#include "photometry/DescriptionCatalogue.h"
#include "project/ProjectFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>

#include <deque>
#include <fstream>
#include <iterator>

using namespace lumivar;

namespace {

// An editor whose questions and file dialogs are answered from lists and counted.
class ScriptedForm : public TRichEditForm {
public:
    std::deque<QMessageBox::StandardButton> Answers;
    std::deque<QString> SaveNames;
    QStringList Questions;
    int NameRequests = 0;
    QStringList Errors;

protected:
    QMessageBox::StandardButton Confirm(const QString& question) override
    {
        Questions << question;
        if (Answers.empty())
            return QMessageBox::Cancel;
        const auto a = Answers.front();
        Answers.pop_front();
        return a;
    }
    QString AskSaveFileName() override
    {
        ++NameRequests;
        if (SaveNames.empty())
            return {};
        const QString n = SaveNames.front();
        SaveNames.pop_front();
        return n;
    }
    QString AskOpenFileName(bool*) override { return {}; }
    void ShowError(const QString& message) override { Errors << message; }
};

// Types into an editable box and presses Enter, the keys going where the keyboard sends
// them: to the widget that has the focus.
void TypeInto(QComboBox* box, const QString& text)
{
    box->setFocus();
    box->lineEdit()->selectAll();
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, text);
    QTest::keyClick(focus, Qt::Key_Return);
}

ProjectDocument SampleProject()
{
    Result<ProjectReadResult> read =
        ReadProjectFile(LUMIVAR_DATA_DIR "/samples/Escritorio.prj", ProjectDefaults{}, 45000.0);
    if (!read)
        qFatal("sample project: %s", read.Message().c_str());
    return std::move(read->Document);
}

} // namespace

class RichEditFormTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        std::ifstream in(LUMIVAR_DATA_DIR "/LumivarM.Rtf", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        Result<DescriptionCatalogue> catalogue = DescriptionCatalogue::FromBytes(bytes);
        QVERIFY(catalogue.Ok());
        AppDescriptionCatalogue() = std::move(*catalogue);
    }

    void assembledMemoOfTheSampleProject()
    {
        ScriptedForm form;
        form.Assemble(SampleProject());
        const QString text = form.Editor->toPlainText();
        // Every family of the sample once, each block followed by its blank line.
        QVERIFY(text.contains(QStringLiteral("Gama LMV de luminárias de interior")));
        QCOMPARE(text.count(QStringLiteral("Gama LMV de luminárias de interior")), 1);
        QVERIFY(text.contains(QStringLiteral("\n \n")));
        QCOMPARE(form.Editor->textCursor().position(), 0);
        QVERIFY(!form.Editor->document()->isModified());
        QCOMPARE(form.ModifiedPanel->text(), QString());
        QCOMPARE(form.PositionPanel->text(), QStringLiteral("Lin:   1   Col:   1"));
        QCOMPARE(form.DocumentName(), QStringLiteral("Sem nome"));
        QVERIFY(form.aPreview->isEnabled() && form.aPrint->isEnabled());
        form.Editor->insertPlainText(QStringLiteral("x"));
        QCOMPARE(form.ModifiedPanel->text(), QStringLiteral("Modificado"));
        QVERIFY(form.aUndo->isEnabled());
    }

    void saveAsksForANameOnlyTheFirstTime()
    {
        ScriptedForm form;
        form.Editor->setPlainText(QStringLiteral("Memória"));
        const QString path = m_dir.filePath(QStringLiteral("memoria.rtf"));
        form.SaveNames = {path};
        QVERIFY(form.FileSave());
        QCOMPARE(form.NameRequests, 1);
        QCOMPARE(form.DocumentName(), path);
        QVERIFY(form.windowTitle().startsWith(QStringLiteral("memoria.rtf - ")));
        form.Editor->append(QStringLiteral("mais"));
        QVERIFY(form.FileSave());
        QCOMPARE(form.NameRequests, 1);
        QTextDocument back;
        QVERIFY(LoadMemoFile(back, path).Ok());
        QCOMPARE(back.toPlainText(), QStringLiteral("Memória\nmais"));

        // Another name that exists is overwritten only on Yes.
        ScriptedForm other;
        other.Editor->setPlainText(QStringLiteral("outro"));
        other.SaveNames = {path};
        other.Answers = {QMessageBox::No};
        QVERIFY(!other.FileSaveAs());
        QCOMPARE(other.Questions, QStringList{QStringLiteral("OK para sobrepor %1").arg(path)});
        QVERIFY(LoadMemoFile(back, path).Ok());
        QCOMPARE(back.toPlainText(), QStringLiteral("Memória\nmais"));
    }

    void saveQuestionAndItsCancelRules()
    {
        struct Case {
            QMessageBox::StandardButton answer;
            bool nameGiven;
            bool goOn;
        };
        const Case cases[] = {
            {QMessageBox::Cancel, false, false},
            {QMessageBox::No, false, true},
            {QMessageBox::Yes, true, true},
            {QMessageBox::Yes, false, false}, // the name dialog cancelled: nothing saved, the edits stay
        };
        for (const Case& c : cases) {
            ScriptedForm form;
            form.Editor->insertPlainText(QStringLiteral("texto"));
            form.Answers = {c.answer};
            if (c.nameGiven)
                form.SaveNames = {m_dir.filePath(QStringLiteral("pergunta.txt"))};
            QCOMPARE(form.AskToSave(), c.goOn);
            QCOMPARE(form.Questions.value(0), QStringLiteral("Gravar as alterações do Sem nome?"));
            // "Novo" after a cancelled question leaves the text alone.
            form.Answers = {c.answer};
            form.FileNew();
            QCOMPARE(form.Editor->toPlainText().isEmpty(), c.goOn);
        }
        // Nothing modified: no question.
        ScriptedForm clean;
        QVERIFY(clean.AskToSave());
        QVERIFY(clean.Questions.isEmpty());
    }

    void numberingReplacesBullets()
    {
        ScriptedForm form;
        form.Editor->setPlainText(QStringLiteral("um\ndois\ntrês"));
        form.Editor->selectAll();
        form.ToggleBullets();
        QVERIFY(form.aBullets->isChecked());
        const QTextBlock second = form.Editor->document()->findBlockByNumber(1);
        QTextCursor c(second);
        form.Editor->setTextCursor(c);
        form.ToggleNumbering();
        QVERIFY(form.aNumbering->isChecked());
        QVERIFY(!form.aBullets->isChecked());
        QTextList* list = form.Editor->document()->findBlockByNumber(1).textList();
        QVERIFY(list);
        QCOMPARE(list->format().style(), QTextListFormat::ListDecimal);
        QCOMPARE(list->itemText(form.Editor->document()->findBlockByNumber(1)), QStringLiteral("1."));
        // Its neighbours keep their bullets.
        QCOMPARE(form.Editor->document()->findBlockByNumber(0).textList()->format().style(), QTextListFormat::ListDisc);
        // Numbering again turns it off; bullets on a numbered line put bullets back.
        form.ToggleNumbering();
        QVERIFY(!form.Editor->document()->findBlockByNumber(1).textList());
        form.ToggleNumbering();
        form.ToggleBullets();
        QCOMPARE(form.Editor->document()->findBlockByNumber(1).textList()->format().style(), QTextListFormat::ListDisc);
    }

    void paragraphDialogKeepsWhatItCannotRead()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        TParagraphDlg dialog;
        dialog.SetParagraph(MemoIndents{20, 10, 30}, 2);
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("1,06 cm")); // 30 pt
        QCOMPARE(dialog.Edit3->text(), QStringLiteral("-0,35 cm"));
        QCOMPARE(dialog.cbAlign->currentIndex(), 2);
        dialog.Edit1->setText(QStringLiteral("1,5"));
        dialog.Edit3->setText(QStringLiteral("0"));
        dialog.Edit2->setText(QStringLiteral("abc"));
        QCOMPARE(dialog.Indents(), (MemoIndents{43, 0, 30}));
        dialog.Edit1->setText(QStringLiteral("zz"));
        QCOMPARE(dialog.Indents(), (MemoIndents{30, 0, 30}));
        QLocale::setDefault(QLocale::c());
    }

    void indentsReachTheDocumentAndTheRuler()
    {
        ScriptedForm form;
        form.resize(800, 600);
        form.Editor->setPlainText(QStringLiteral("parágrafo"));
        QTextCursor c = form.Editor->textCursor();
        SetIndents(c, MemoIndents{43, -20, 15});
        form.SelectionChange();
        QCOMPARE(IndentsOf(form.Editor->document()->begin()), (MemoIndents{43, -20, 15}));
        QCOMPARE(form.Ruler->Indents(), (MemoIndents{43, -20, 15}));
    }

    void fontSizeBoxTakesWhatIsTyped()
    {
        struct Case {
            const char* typed;
            int size; // the selection's size afterwards
        };
        // From 12: sizes of the list and others typed apply; nonsense keeps the size.
        const Case cases[] = {{"14", 14},  {"13", 13},   {" 7 ", 7}, {"100", 100}, {"0", 12},
                              {"abc", 12}, {"10,5", 12}, {"-3", 12}, {"5000", 12}};
        for (const Case& c : cases) {
            ScriptedForm form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.Editor->setPlainText(QStringLiteral("texto"));
            form.Editor->selectAll();
            form.ApplyFontSize(QStringLiteral("12"));
            TypeInto(form.xcbiFontSize, QString::fromLatin1(c.typed));
            QTextCursor all(form.Editor->document());
            all.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            QCOMPARE(int(all.charFormat().fontPointSize()), c.size);
            QCOMPARE(form.xcbiFontSize->currentText(), QString::number(c.size));
        }
        // A whole paragraph selected (as a triple click does, up to the next one): the
        // size goes to it, and the box shows that size, not the next paragraph's.
        ScriptedForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Editor->setPlainText(QStringLiteral("título\ntexto"));
        QTextCursor heading(form.Editor->document());
        heading.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        form.Editor->setTextCursor(heading);
        const auto sizeOf = [](const QTextBlock& block) {
            return block.begin().fragment().charFormat().fontPointSize();
        };
        const double rest = sizeOf(form.Editor->document()->lastBlock());
        QVERIFY(rest != 13);
        TypeInto(form.xcbiFontSize, QStringLiteral("13"));
        QCOMPARE(sizeOf(form.Editor->document()->firstBlock()), 13.0);
        QCOMPARE(sizeOf(form.Editor->document()->lastBlock()), rest);
        QCOMPARE(form.xcbiFontSize->currentText(), QStringLiteral("13"));
    }

    void saveAsStartsInTheProjectsFolder()
    {
        TMainForm frame;
        frame.show();
        frame.NewProjectWindow(QStringLiteral(LUMIVAR_DATA_DIR "/samples/Escritorio.prj"), false);
        QString folder;
        QTimer::singleShot(100, [&folder] {
            TRichEditForm* form = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<TRichEditForm*>(w); f && f->isVisible())
                    form = f;
            QVERIFY(form);
            QTimer::singleShot(100, [&folder] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                folder = dialog->directory().absolutePath();
                dialog->reject();
            });
            form->aSaveAs->trigger();
            form->close();
        });
        frame.Action(QStringLiteral("aMemDescr"))->trigger();
        QVERIFY(!frame.ProjectsFolder().isEmpty());
        QCOMPARE(QDir(folder).canonicalPath(), QDir(frame.ProjectsFolder()).canonicalPath());
        QVERIFY(QDir(folder).canonicalPath() != QDir(QCoreApplication::applicationDirPath()).canonicalPath());
    }

    void frameCommandOpensTheMemo()
    {
        TMainForm frame;
        frame.show();
        frame.NewProjectWindow(QStringLiteral(LUMIVAR_DATA_DIR "/samples/Escritorio.prj"), false);
        QAction* memo = frame.Action(QStringLiteral("aMemDescr"));
        QVERIFY(memo->isEnabled());
        QString text;
        QTimer::singleShot(100, [&text] {
            auto* form = qobject_cast<TRichEditForm*>(
                QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow());
            if (!form) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* f = qobject_cast<TRichEditForm*>(w); f && f->isVisible())
                        form = f;
            }
            QVERIFY(form);
            text = form->Editor->toPlainText();
            form->close();
        });
        memo->trigger();
        QVERIFY(text.contains(QStringLiteral("Gama LMV")));
    }
};

QTEST_MAIN(RichEditFormTest)
#include "RichEditFormTest.moc"
