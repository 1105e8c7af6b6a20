// The engine's texts through an installed translator: template, nested texts and the
// argument order a translation chooses.

#include "base/TranslateText.h"
#include "render/GuiApplication.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <gtest/gtest.h>

namespace lumivar {
namespace {

// A translator from a table, keyed by "context|source".
class TableTranslator : public QTranslator {
public:
    explicit TableTranslator(QHash<QString, QString> table) : m_table(std::move(table)) {}
    bool isEmpty() const override { return m_table.isEmpty(); }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        return m_table.value(QString::fromUtf8(context) + u'|' + QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> m_table;
};

class TranslateTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApplication();
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    TableTranslator m_translator{{
        {"R|%1: %2 inválido (%3)", "%1: invalid %2 (%3)"},
        {"R|linha %1", "line %1"},
        {"R|número de lâmpadas", "number of lamps"},
        {"R|O ficheiro  %1  não foi encontrado!", "Datei %1 nicht gefunden!"},
        {"R|%1 de %2", "%2's %1"},
        {"R|Texto", "Text"},
    }};
};

TEST_F(TranslateTextTest, TranslatesTemplateAndNestedTextsWithArgumentsInPlace)
{
    const UiText text = LV_TR("R", "%1: %2 inválido (%3)")
                            .Arg(LV_TR("R", "linha %1").Arg(13))
                            .Arg(LV_TR("R", "número de lâmpadas"))
                            .Arg("2,5");
    EXPECT_EQ(TranslateText(text), QStringLiteral("line 13: invalid number of lamps (2,5)"));
    EXPECT_EQ(text.Render(), "linha 13: número de lâmpadas inválido (2,5)"); // the engine's text is untouched

    EXPECT_EQ(TranslateText(LV_TR("R", "%1 de %2").Arg("lâmpada").Arg("Ana")), QStringLiteral("Ana's lâmpada"));
    EXPECT_EQ(TranslateText(LV_TR("R", "O ficheiro  %1  não foi encontrado!").Arg("/tmp/%1 ß.prj")),
              QStringLiteral("Datei /tmp/%1 ß.prj nicht gefunden!"));
}

TEST_F(TranslateTextTest, UntranslatedAndVerbatimTextsStayAsTheEngineWroteThem)
{
    EXPECT_EQ(TranslateText(LV_TR("R", "sem tradução: %1").Arg(7)), QStringLiteral("sem tradução: 7"));
    EXPECT_EQ(TranslateText(LV_TR("Outro", "Texto")), QStringLiteral("Texto")); // another context
    EXPECT_EQ(TranslateText(UiText::Verbatim("Texto")), QStringLiteral("Texto")); // never looked up
    EXPECT_EQ(TranslateText(UiText()), QString());
}

} // namespace
} // namespace lumivar
