// The plan's painted numbers (dimension marks, axis labels) follow the locale's decimal
// separator on screen and in the printed metafile.

#include "graphics/UnPlanoE.h"
#include "render/GuiApplication.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace lumivar {
namespace {

// A paint device that keeps the texts drawn on it and nothing else.
class TextRecorder : public QPaintDevice {
public:
    QStringList Texts() const { return m_engine.Texts; }
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 1050;
        case PdmHeight:
            return 540;
        case PdmWidthMM:
            return 278;
        case PdmHeightMM:
            return 143;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default: // the resolutions
            return 96;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        QStringList Texts;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { Texts << item.text(); }
        Type type() const override { return User; }
    };
    mutable Engine m_engine;
};

class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

TEST(PlanLocaleTest, DimensionMarksUseTheLocaleSeparatorOnScreenAndPaper)
{
    EnsureGuiApplication();
    struct Case {
        QLocale Locale;
        QString Mark; // the 4.5 m span between the two luminaires
        QRegularExpression Foreign; // a number written with the other separator
    };
    const Case cases[] = {
        {QLocale(QLocale::Portuguese, QLocale::Portugal), QStringLiteral("4,50"),
         QRegularExpression(QStringLiteral("\\d\\.\\d"))},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("4.50"),
         QRegularExpression(QStringLiteral("\\d,\\d"))},
    };
    for (const Case& c : cases) {
        const DefaultLocale locale(c.Locale);
        ProjectDocument doc;
        doc.ProjectData.Length = 10;
        doc.ProjectData.Width = 5;
        doc.ProjectData.Height = 3;
        auto ref = std::make_unique<TRefLuminaria>();
        ref->Data.DiameterD = 300;
        doc.LuminaireRefs.push_back(std::move(ref));
        for (float x : {2.0f, 6.5f}) {
            TObjectoLuminaria l;
            l.X = x;
            l.Y = 1.25f;
            l.Z = 3;
            doc.AddLuminaire(l);
        }
        TPlanoGrafico plan;
        plan.SetDocument(&doc);
        plan.FitInto(1050, 540);
        plan.ReloadLuminaires();
        plan.ToggleDimensions(false);

        TextRecorder screen, paper;
        {
            QPainter painter(&screen);
            plan.PaintScreen(&painter);
        }
        {
            const QPicture picture = plan.RenderToMetafile();
            QPainter painter(&paper);
            painter.drawPicture(0, 0, picture);
        }
        for (const TextRecorder* device : {&screen, &paper}) {
            const QStringList texts = device->Texts();
            EXPECT_TRUE(texts.contains(c.Mark)) << texts.join(QLatin1Char('|')).toStdString();
            for (const QString& t : texts)
                EXPECT_FALSE(c.Foreign.match(t).hasMatch()) << t.toStdString();
        }
    }
}

} // namespace
} // namespace lumivar
