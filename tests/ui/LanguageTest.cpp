// The interface language: what each number selects, the translations installed before
// the windows are built (the program's own and Qt's), and the preference's box.

#include "app/Language.h"
#include "app/HelpWindow.h"
#include "app/Main.h"
#include "app/PreferencesStore.h"
#include "app/SettingsBackend.h"
#include "app/StartupLanguage.h"
#include "app/UnPrefer.h"
#include "calc/PlaneGrid.h"
#include "calc/UnCaBloc.h"
#include "calc/UnCalAut.h"
#include "memo/ParagDlg.h"
#include "project/ChildWin.h"
#include "reports/PageSetupDlg.h"
#include "reports/ReportOutput.h"
#include "reports/UnCRpDlg.h"
#include "reports/UnRelDlg.h"
#include "views/LinIsoluxDlg.h"
#include "views/ResultsPage.h"
#include "views/UnIluDlg.h"
#include "views/UnSecDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace lumivar;

Q_DECLARE_METATYPE(lumivar::UiLanguage)

namespace {

const char* const kFrameContext = "lumivar::TMainForm";

struct MessageBoxSeen {
    QString Text, Yes, Cancel;
};

// Answers the next message box with Cancel; records its text and two of its buttons.
void CancelNextMessageBox(MessageBoxSeen* seen)
{
    QTimer::singleShot(50, [seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen->Text = box->text();
        seen->Yes = box->button(QMessageBox::Yes)->text();
        seen->Cancel = box->button(QMessageBox::Cancel)->text();
        box->button(QMessageBox::Cancel)->click();
    });
}

// The close query of a new, modified project in a frame started with `parameters`.
MessageBoxSeen CloseQueryOfNewProject(const QStringList& parameters)
{
    TMainForm frame(parameters);
    frame.Action(QStringLiteral("aNovo"))->trigger();
    TProjMDIChild* project = frame.Projects().value(0);
    if (!project)
        return {};
    project->Document().PlanChanged = true;
    MessageBoxSeen seen;
    CancelNextMessageBox(&seen);
    frame.close();
    project->Document().Modified = project->Document().PlanChanged = false;
    return seen;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString DataHome() const { return m_dir.filePath(QStringLiteral("data")); }

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("config")));
        // The compiled translations are found the way the program finds its data: here
        // through a user data folder "lumivar" that is the build's program folder.
        QVERIFY(QDir().mkpath(DataHome()));
        QVERIFY(QFile::link(QStringLiteral(LUMIVAR_PROGRAM_DIR), QDir(DataHome()).filePath(QStringLiteral("lumivar"))));
        qputenv("XDG_DATA_HOME", DataHome().toUtf8());
        qputenv("XDG_DATA_DIRS", m_dir.filePath(QStringLiteral("none")).toUtf8());
    }

    void cleanup() { ApplyLanguage(1); }

    void numberSelectsLanguageAndLocale_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("system");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("locale");
        // -1: the system's language when it is one of ours, its locale kept as it is.
        QTest::newRow("-1 German system") << -1 << "de_DE" << UiLanguage::German << "de_DE";
        QTest::newRow("-1 Austrian system") << -1 << "de_AT" << UiLanguage::German << "de_AT";
        QTest::newRow("-1 Japanese system") << -1 << "ja_JP" << UiLanguage::Portuguese << "ja_JP";
        // An explicit language: its usual country, or the system's where it speaks it.
        QTest::newRow("0 as designed") << 0 << "de_DE" << UiLanguage::Portuguese << "pt_PT";
        QTest::newRow("1 Brazilian system") << 1 << "pt_BR" << UiLanguage::Portuguese << "pt_BR";
        QTest::newRow("2 on a German system") << 2 << "de_DE" << UiLanguage::English << "en_GB";
        QTest::newRow("2 on an American system") << 2 << "en_US" << UiLanguage::English << "en_US";
        QTest::newRow("3") << 3 << "ja_JP" << UiLanguage::French << "fr_FR";
        QTest::newRow("3 on a Canadian system") << 3 << "fr_CA" << UiLanguage::French << "fr_CA";
        QTest::newRow("4") << 4 << "ja_JP" << UiLanguage::Spanish << "es_ES";
        QTest::newRow("5") << 5 << "ja_JP" << UiLanguage::German << "de_DE";
        // Numbers of no language.
        QTest::newRow("9") << 9 << "de_DE" << UiLanguage::Portuguese << "pt_PT";
        QTest::newRow("-2") << -2 << "en_GB" << UiLanguage::Portuguese << "pt_PT";
    }

    void numberSelectsLanguageAndLocale()
    {
        QFETCH(int, number);
        QFETCH(QString, system);
        QFETCH(UiLanguage, language);
        QFETCH(QString, locale);
        const LanguageChoice choice = ResolveLanguage(number, QLocale(system));
        QCOMPARE(choice.Language, language);
        QCOMPARE(ChoiceLocale(choice, QLocale(system)).name(), locale);
    }

    void optionReplacesTheStoredLanguage()
    {
        SettingsBackend backend;
        backend.Settings().setValue(QStringLiteral("Localizar/Idioma"), QStringLiteral("3"));
        backend.Sync();
        QCOMPARE(StartupLanguageNumber({}), 3);
        QCOMPARE(StartupLanguageNumber({QStringLiteral("proj.prj"), QStringLiteral("/i:5")}), 5);
        QCOMPARE(StartupLanguageNumber({QStringLiteral("/I:x")}), 3);
        backend.Settings().remove(QStringLiteral("Localizar"));
        backend.Sync();
    }

    // "/I:" chooses the language of one start: the frame stores the preference as it
    // found it, so the next start without the option shows the stored language again,
    // while this start's help follows the language shown.
    void optionHoldsForOneStartOnly()
    {
        SettingsBackend backend;
        backend.Settings().setValue(QStringLiteral("Localizar/Idioma"), QStringLiteral("3"));
        backend.Sync();
        const QStringList option{QStringLiteral("/I:2")};
        QCOMPARE(ApplyLanguage(StartupLanguageNumber(option)), UiLanguage::English);
        {
            TMainForm frame(option);
            QCOMPARE(AppPreferences().Language, 3);
            QCOMPARE(QFileInfo(HelpWindow::TopicsFolder()).fileName(), QStringLiteral("en"));
        }
        PreferencesStore stored;
        LoadPreferences(stored);
        QCOMPARE(stored.Language, 3);
        QCOMPARE(StartupLanguageNumber({}), 3);
        backend.Settings().remove(QStringLiteral("Localizar"));
        backend.Sync();
    }

    void englishFrameDialogAndMessageBox()
    {
        QCOMPARE(ApplyLanguage(StartupLanguageNumber({QStringLiteral("/I:2")})), UiLanguage::English);
        QCOMPARE(QLocale().language(), QLocale::English);

        // The texts shown are the English catalogue's, and differ from the Portuguese.
        const auto english = [](const char* context, const char* portuguese) {
            const QString text = QCoreApplication::translate(context, portuguese);
            return text == QString::fromUtf8(portuguese) ? QStringLiteral("(untranslated) ") + text : text;
        };
        {
            TMainForm frame({QStringLiteral("/I:2")});
            QStringList menus;
            for (QAction* a : frame.menuBar()->actions())
                menus << a->text();
            QStringList expected;
            for (const char* s :
                 {"&Ficheiros", "&Editar", "&Visualizar", "&Projecto", "&Resultados", "&Janelas", "&Ajuda"})
                expected << english(kFrameContext, s);
            QCOMPARE(menus, expected);
            QCOMPARE(menus.constFirst(), QStringLiteral("&File"));
            QCOMPARE(frame.Action(QStringLiteral("aAbrir"))->text(), english(kFrameContext, "&Abrir..."));
            QCOMPARE(frame.Action(QStringLiteral("aCalculo"))->text(),
                     english(kFrameContext, "Cálculo das &Iluminâncias..."));
        }
        {
            PreferencesStore store;
            TPreferenciasDlg dialog(store);
            QCOMPARE(dialog.windowTitle(), english("lumivar::TPreferenciasDlg", "Preferências"));
            QCOMPARE(dialog.findChild<QAbstractButton*>(QStringLiteral("CancelaBtn"))->text(),
                     english("lumivar::TPreferenciasDlg", "Cancela"));
        }
        const MessageBoxSeen seen = CloseQueryOfNewProject({QStringLiteral("/I:2")});
        QCOMPARE(seen.Text,
                 english("lumivar::TProjMDIChild", "Este projecto ainda não foi gravado!   Gostaria de o gravar?"));
        QCOMPARE(seen.Yes, QStringLiteral("&Yes"));
        QCOMPARE(seen.Cancel, QStringLiteral("Cancel"));
    }

    // The window menu's item and the picture filters of the save dialog: whole words of
    // one language, in its word order, in every language.
    void fileFiltersAndWindowMenuInEachLanguage_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("arrange");
        QTest::addColumn<QString>("bitmap");
        QTest::addColumn<QString>("jpeg");
        QTest::newRow("Portuguese") << 1 << "&Arranja Ícones"
                                    << "Imagens Bitmap (*.bmp)"
                                    << "Imagens JPEG (*.jpg)";
        QTest::newRow("English") << 2 << "&Arrange Icons"
                                 << "Bitmap images (*.bmp)"
                                 << "JPEG images (*.jpg)";
        QTest::newRow("French") << 3 << "&Réorganiser les icônes"
                                << "Images bitmap (*.bmp)"
                                << "Images JPEG (*.jpg)";
        QTest::newRow("Spanish") << 4 << "&Organizar iconos"
                                 << "Imágenes de mapa de bits (*.bmp)"
                                 << "Imágenes JPEG (*.jpg)";
        QTest::newRow("German") << 5 << "&Symbole anordnen"
                                << "Bitmap-Bilder (*.bmp)"
                                << "JPEG-Bilder (*.jpg)";
    }

    void fileFiltersAndWindowMenuInEachLanguage()
    {
        QFETCH(int, number);
        QFETCH(QString, arrange);
        QFETCH(QString, bitmap);
        QFETCH(QString, jpeg);
        ApplyLanguage(number);
        TMainForm frame;
        QCOMPARE(frame.Action(QStringLiteral("MArranjaIcons"))->text(), arrange);
        const QStringList filters = SaveFilters();
        QCOMPARE(filters.value(2), bitmap);
        QCOMPARE(filters.value(3), jpeg);
    }

    void toolkitButtonsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("Portuguese") << 1 << "Cancelar";
        QTest::newRow("English") << 2 << "Cancel";
        QTest::newRow("German") << 5 << "Abbrechen";
    }

    void toolkitButtonsFollowTheLanguage()
    {
        QFETCH(int, number);
        QFETCH(QString, cancel);
        const QString option = QStringLiteral("/I:%1").arg(number);
        ApplyLanguage(StartupLanguageNumber({option}));
        QCOMPARE(CloseQueryOfNewProject({option}).Cancel, cancel);
    }

    void missingTranslationFallsBackToPortuguese()
    {
        // No data folder holds the program's translations.
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("empty")).toUtf8());
        const UiLanguage shown = ApplyLanguage(3);
        qputenv("XDG_DATA_HOME", DataHome().toUtf8());
        QCOMPARE(shown, UiLanguage::Portuguese);
        QCOMPARE(QLocale().language(), QLocale::Portuguese);
        const MessageBoxSeen seen = CloseQueryOfNewProject({QStringLiteral("/I:3")});
        QCOMPARE(seen.Text, QStringLiteral("Este projecto ainda não foi gravado!   Gostaria de o gravar?"));
        QCOMPARE(seen.Cancel, QStringLiteral("Cancelar"));
    }

    // Longer captions must not hide what they head: the results page's statistics keep
    // their values in sight, and no dialog grows beyond a 1366x768 screen.
    void longerTextsStillFit()
    {
        for (const int number : {1, 3, 5}) {
            ApplyLanguage(number);
            ResultsPage page;
            page.resize(900, 500);
            page.show();
            page.ShowStats(PlaneStats{.Minimum = 12345.6, .Average = 23456.7, .Maximum = 34567.8},
                           ResultsPage::GridCaption(999, 999));
            QTreeWidget* stats = page.StatsList();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            const QHeaderView* header = stats->header();
            const QString value = stats->topLevelItem(2)->text(1);
            const QString language = QStringLiteral("language %1").arg(number);
            QVERIFY2(header->sectionPosition(1) + header->sectionSize(1) <= stats->viewport()->width(),
                     qPrintable(language));
            QVERIFY2(header->sectionSize(1) > stats->fontMetrics().horizontalAdvance(value), qPrintable(language));
        }

        ApplyLanguage(5);
        PreferencesStore store;
        const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> dialogs[] = {
            {"preferences", [&] { return std::make_unique<TPreferenciasDlg>(store); }},
            {"automatic count", [] { return std::make_unique<TCalcAuto>(); }},
            {"blocks", [] { return std::make_unique<TCalcBloco>(); }},
            {"values", [] { return std::make_unique<TIluminanciasDlg>(false, true); }},
            {"sections", [] { return std::make_unique<TSeccoesDlg>(); }},
            {"isolux lines", [] { return std::make_unique<TLinIsoluxDlg>(); }},
            {"report", [] { return std::make_unique<TRelatoriosDlg>(TPaginaRelatorio{}, TOpcoesRelatorio{}); }},
            {"header and footer", [] { return std::make_unique<TCabecRodapeDlg>(); }},
            {"page setup", [] { return std::make_unique<TPageSetupDlg>(true); }},
            {"paragraph", [] { return std::make_unique<TParagraphDlg>(); }},
        };
        for (const auto& [name, make] : dialogs) {
            const QSize least = make()->minimumSizeHint();
            QVERIFY2(least.width() <= 1366 && least.height() <= 768 - 40,
                     qPrintable(
                         QStringLiteral("%1: %2x%3").arg(QLatin1String(name)).arg(least.width()).arg(least.height())));
        }
    }

    void preferencesBoxChoosesTheLanguage()
    {
        PreferencesStore store;
        store.Language = 0;
        {
            // Untouched, the box keeps the stored number, even one it shows as Portuguese.
            TPreferenciasDlg dialog(store);
            auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cbIdioma"));
            QCOMPARE(box->currentText(), QStringLiteral("Português"));
            dialog.accept();
            QCOMPARE(store.Language, 0);
        }
        TPreferenciasDlg dialog(store);
        auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cbIdioma"));
        auto* note = dialog.findChild<QLabel*>(QStringLiteral("lbIdiomaNota"));
        QVERIFY(note->text().isEmpty());
        box->setCurrentIndex(box->findText(QStringLiteral("Deutsch")));
        QVERIFY(note->text().contains(QStringLiteral("iniciado de novo")));
        dialog.accept();
        QCOMPARE(store.Language, 5);

        store.Language = 2;
        TPreferenciasDlg again(store);
        auto* automatic = again.findChild<QComboBox*>(QStringLiteral("cbIdioma"));
        QCOMPARE(automatic->currentText(), QStringLiteral("English"));
        automatic->setCurrentIndex(0);
        again.accept();
        QCOMPARE(store.Language, -1);
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
