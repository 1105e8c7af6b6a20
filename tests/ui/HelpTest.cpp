// The help: every dialog's help button and F1 open the dialog's topic, the topics exist
// in both languages with their links whole, the keyword index finds topics, and the help
// stays usable beside a modal dialog.
#include "app/HelpWindow.h"
#include "app/PreferencesStore.h"
#include "app/UnPrefer.h"
#include "calc/DialogButtons.h"
#include "calc/UnCaBloc.h"
#include "calc/UnCalAut.h"
#include "costs/UnCmpPrj.h"
#include "graphics/LuminaireProperties.h"
#include "graphics/PlanWidget.h"
#include "graphics/PositionList.h"
#include "photometry/LumFichDlg.h"
#include "photometry/UnLumDlg.h"
#include "project/ChildWin.h"
#include "reports/PageSetupDlg.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

using namespace lumivar;

namespace {

QString Sample(const char* name)
{
    return QStringLiteral(LUMIVAR_DATA_DIR "/samples/") + QLatin1String(name);
}

std::unique_ptr<TProjMDIChild> OpenSample()
{
    auto window = std::make_unique<TProjMDIChild>();
    window->ShowWarning = [](const QString& text) { qWarning("%s", qPrintable(text)); };
    if (!window->OpenProject(Sample("Escritorio.prj")))
        return nullptr;
    return window;
}

// The topic file the help window shows, with its language folder: "pt/dados-projecto.html".
QString Shown()
{
    const QUrl source = HelpWindow::Shared()->Source();
    const QFileInfo file(source.toLocalFile());
    QString shown = file.dir().dirName() + QLatin1Char('/') + file.fileName();
    if (source.hasFragment())
        shown += QLatin1Char('#') + source.fragment();
    return shown;
}

QString ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        AppPreferences().Language = 1;
        // Start every case from another topic, so a button that does nothing shows.
        ShowHelp(QStringLiteral("como-obter-ajuda"));
    }

    void HelpButtonOpensTheDialogsTopic_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<std::function<QWidget*(TProjMDIChild&)>>("make");
        using Make = std::function<QWidget*(TProjMDIChild&)>;
        static PreferencesStore store = PreferencesStore::Defaults({"/opt/lumivar", ""});
        QTest::newRow("preferences") << "preferencias"
                                     << Make([](TProjMDIChild&) { return new TPreferenciasDlg(store); });
        QTest::newRow("automatic count") << "calculo-automatico" << Make([](TProjMDIChild&) { return new TCalcAuto; });
        QTest::newRow("blocks") << "blocos-luminarias" << Make([](TProjMDIChild&) { return new TCalcBloco; });
        QTest::newRow("page setup") << "configurar-pagina"
                                    << Make([](TProjMDIChild&) { return new TPageSetupDlg(true); });
        QTest::newRow("references") << "referencias-luminarias"
                                    << Make([](TProjMDIChild& w) { return new TLuminDlg(w.Document()); });
        QTest::newRow("file browser") << "ficheiros-fotometricos" << Make([](TProjMDIChild&) {
            return new TLumFichDlg(QStringLiteral(LUMIVAR_DATA_DIR "/Aparelhos"), QString());
        });
        QTest::newRow("luminaire properties") << "propriedades-luminaria" << Make([](TProjMDIChild& w) {
            TPlanoGrafico& plan = w.Plan()->Plan();
            return new TObjProp(plan, *plan.StackingOrder().front());
        });
        QTest::newRow("position list") << "lista-posicoes"
                                       << Make([](TProjMDIChild& w) { return new TListaPosLumin(w.Plan()->Plan()); });
        QTest::newRow("comparison") << "custos-comparativos"
                                    << Make([](TProjMDIChild& w) { return new TCustosComp(&w, {&w}, nullptr); });
        QTest::newRow("project data page") << "dados-projecto" << Make([](TProjMDIChild&) { return nullptr; });
    }

    void HelpButtonOpensTheDialogsTopic()
    {
        QFETCH(QString, topic);
        QFETCH(std::function<QWidget*(TProjMDIChild&)>, make);
        auto window = OpenSample();
        QVERIFY(window);
        QVERIFY(!window->Plan()->Plan().StackingOrder().empty());
        std::unique_ptr<QWidget> dialog(make(*window));
        QWidget* host = dialog ? dialog.get() : window.get();
        auto* help = host->findChild<QPushButton*>(QStringLiteral("AjudaBtn"));
        QVERIFY(help);
        QVERIFY(help->isEnabled());
        help->click();
        QCOMPARE(Shown(), QStringLiteral("pt/") + topic + QStringLiteral(".html"));
        QVERIFY(HelpWindow::Shared()->isVisible());

        // F1 in the dialog asks for the same topic.
        if (dialog) {
            ShowHelp(QStringLiteral("como-obter-ajuda"));
            dialog->show();
            QApplication::setActiveWindow(dialog.get());
            QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
            QTest::keyClick(dialog.get(), Qt::Key_F1);
            QCOMPARE(Shown(), QStringLiteral("pt/") + topic + QStringLiteral(".html"));
        }
    }

    // F1 over the project window opens the topic of the page in front.
    void F1OpensThePageTopic()
    {
        auto window = OpenSample();
        QVERIFY(window);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->ShowPage(TProjMDIChild::PlanPage);
        QTest::keyClick(window->Plan(), Qt::Key_F1);
        QCOMPARE(Shown(), QStringLiteral("pt/espaco-luminarias.html"));
        window->ShowPage(TProjMDIChild::DataPage);
        QTest::keyClick(window.get(), Qt::Key_F1);
        QCOMPARE(Shown(), QStringLiteral("pt/dados-projecto.html"));
    }

    void LanguageChoosesTheFolder()
    {
        QCOMPARE(HelpWindow::LanguageCode(0), QStringLiteral("pt"));
        QCOMPARE(HelpWindow::LanguageCode(1), QStringLiteral("pt"));
        QCOMPARE(HelpWindow::LanguageCode(2), QStringLiteral("en"));
        QCOMPARE(HelpWindow::LanguageCode(5), QStringLiteral("de"));
        QCOMPARE(HelpWindow::LanguageCode(9), QStringLiteral("pt"));
        AppPreferences().Language = 2;
        ShowHelp(QStringLiteral("metodo-calculo"));
        QCOMPARE(Shown(), QStringLiteral("en/metodo-calculo.html"));
        // An unknown topic falls back to the contents rather than an empty page.
        ShowHelp(QStringLiteral("no-such-topic"));
        QCOMPARE(Shown(), QStringLiteral("en/index.html"));
    }

    // Every topic the program asks for exists in both languages, both languages hold the
    // same topics, and every link between topics (with its anchor) leads somewhere.
    void TopicsAndLinksAreWhole()
    {
        const QString base = HelpWindow::HelpFolder();
        QVERIFY(!base.isEmpty());
        QStringList asked{"index",
                          "como-obter-ajuda",
                          "preferencias",
                          "calculo-automatico",
                          "blocos-luminarias",
                          "configurar-pagina",
                          "referencias-luminarias",
                          "ficheiros-fotometricos",
                          "propriedades-luminaria",
                          "lista-posicoes",
                          "custos-comparativos",
                          "dados-projecto",
                          "espaco-luminarias",
                          "resumo-calculos",
                          "resultados",
                          "custos"};
        for (const char* cls : {"lumivar::TIluminanciasDlg", "lumivar::TSeccoesDlg", "lumivar::TLinIsoluxDlg",
                                "lumivar::TRelatoriosDlg", "lumivar::TCabecRodapeDlg", "lumivar::Unknown"})
            asked << DialogHelpTopic(cls);
        // Every language written holds the same topics as the Portuguese.
        const QStringList pt = QDir(base + QStringLiteral("/pt")).entryList({QStringLiteral("*.html")}, QDir::Files);
        const QStringList languages = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(languages.contains(QStringLiteral("en")));
        for (const QString& lang : languages)
            QCOMPARE(QDir(base + QLatin1Char('/') + lang).entryList({QStringLiteral("*.html")}, QDir::Files), pt);

        static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
        static const QRegularExpression id(QStringLiteral("id=\"([^\"]*)\""));
        for (const QString& lang : languages) {
            const QDir dir(base + QLatin1Char('/') + lang);
            for (const QString& topic : asked) {
                const QStringList parts = topic.split(QLatin1Char('#'));
                const QString text = ReadAll(dir.filePath(parts[0] + QStringLiteral(".html")));
                QVERIFY2(!text.isEmpty(), qPrintable(lang + QLatin1Char('/') + topic));
                if (parts.size() > 1)
                    QVERIFY2(text.contains(QStringLiteral("id=\"%1\"").arg(parts[1])), qPrintable(topic));
            }
            for (const QString& file : pt) {
                const QString text = ReadAll(dir.filePath(file));
                QVERIFY2(text.contains(QStringLiteral("<meta name=\"keywords\"")), qPrintable(file));
                for (auto it = href.globalMatch(text); it.hasNext();) {
                    const QStringList target = it.next().captured(1).split(QLatin1Char('#'));
                    const QString where = lang + QLatin1Char('/') + file + QStringLiteral(" -> ") + target.join('#');
                    const QString linked = ReadAll(dir.filePath(target[0]));
                    QVERIFY2(!linked.isEmpty(), qPrintable(where));
                    if (target.size() > 1) {
                        QStringList ids;
                        for (auto m = id.globalMatch(linked); m.hasNext();)
                            ids << m.next().captured(1);
                        QVERIFY2(ids.contains(target[1]), qPrintable(where));
                    }
                }
            }
        }
    }

    void KeywordSearchFindsTopics()
    {
        const QString base = HelpWindow::HelpFolder();
        const auto pt = ReadHelpKeywords(base + QStringLiteral("/pt"));
        QVERIFY(pt.size() > 50);
        const struct {
            QList<HelpKeyword> All;
            const char* Text;
            const char* Topic;
        } cases[] = {
            {pt, "manutencao", "dados-projecto"}, // accents and case ignored
            {pt, "LAMBERT", "metodo-calculo"},
            {pt, "amortiza", "custos-comparativos"},
            {ReadHelpKeywords(base + QStringLiteral("/en")), "payback", "custos-comparativos"},
        };
        for (const auto& c : cases) {
            QStringList topics;
            for (const HelpKeyword& k : FilterHelpKeywords(c.All, QString::fromLatin1(c.Text)))
                topics << k.Topic;
            QVERIFY2(topics.contains(QLatin1String(c.Topic)), c.Text);
        }
        QVERIFY(FilterHelpKeywords(pt, QStringLiteral("xyzzy")).isEmpty());

        // The window's index: typing filters it, Enter opens the first entry.
        HelpWindow* help = HelpWindow::Shared();
        help->ShowIndex();
        auto* search = help->findChild<QLineEdit*>(QStringLiteral("HelpSearch"));
        auto* index = help->findChild<QListWidget*>(QStringLiteral("HelpIndex"));
        QVERIFY(search && index);
        const int everything = index->count();
        QTest::keyClicks(search, QStringLiteral("isolux"));
        QVERIFY(index->count() > 0 && index->count() < everything);
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY2(Shown().startsWith(QStringLiteral("pt/resultados.html")), qPrintable(Shown()));
    }

    // A modal dialog blocks every other window; the help moves under the dialog while it
    // is open (so it can be read and used) and goes back home, still open, afterwards.
    void HelpStaysUsableBesideAModalDialog()
    {
        QWidget home;
        HelpWindow::SetHome(&home);
        TCalcBloco dialog;
        bool blockedWhileOpen = true;
        QWidget* ownerWhileOpen = nullptr;
        QTimer::singleShot(0, &dialog, [&] {
            dialog.findChild<QPushButton*>(QStringLiteral("AjudaBtn"))->click();
            ownerWhileOpen = HelpWindow::Shared()->parentWidget();
            blockedWhileOpen = QApplication::activeModalWidget() != &dialog || !HelpWindow::Shared()->isVisible() ||
                               !HelpWindow::Shared()->isWindow();
            dialog.reject();
        });
        dialog.exec();
        QCOMPARE(ownerWhileOpen, &dialog);
        QVERIFY(!blockedWhileOpen);
        QCOMPARE(HelpWindow::Shared()->parentWidget(), &home);
        QVERIFY(HelpWindow::Shared()->isVisible());
        QCOMPARE(Shown(), QStringLiteral("pt/blocos-luminarias.html"));
        HelpWindow::SetHome(nullptr);
        delete HelpWindow::Shared(); // before its home goes
    }
};

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
