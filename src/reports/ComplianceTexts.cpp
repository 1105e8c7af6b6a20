#include "reports/ComplianceTexts.h"

#include "base/TranslateText.h"
#include "graphics/LocaleFormat.h"

#include <QCoreApplication>

#include <cmath>

namespace lumivar {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("ComplianceTexts", text);
}

QString Number(double value, int decimals)
{
    // A margin that rounds to zero prints without its sign.
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0;
    return FormatFixed(value, decimals);
}

QString WithUnit(const QString& number, CheckQuantity quantity)
{
    const QString unit = QString::fromLatin1(QuantityUnit(quantity));
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

} // namespace

QStringList ComplianceTexts::Headings()
{
    return {Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Grandeza")),  Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Pedido")),
            Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Obtido")),    Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Margem")),
            Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Resultado")), Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Nota"))};
}

QString ComplianceTexts::QuantityName(CheckQuantity quantity)
{
    switch (quantity) {
    case CheckQuantity::Em:
        return Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Ēm"));
    case CheckQuantity::U0:
        return Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "U0"));
    case CheckQuantity::Ugr:
        return Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "UGR"));
    case CheckQuantity::Ra:
        return Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Ra"));
    case CheckQuantity::EmWall:
        return Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Ēm,parede"));
    case CheckQuantity::U0Wall:
        return Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "U0,parede"));
    case CheckQuantity::EmCeiling:
        return Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Ēm,tecto"));
    case CheckQuantity::U0Ceiling:
        return Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "U0,tecto"));
    case CheckQuantity::Emz:
        return Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Ēm,z"));
    }
    return {};
}

std::vector<ComplianceRowText> ComplianceTexts::Rows(const ComplianceResult& result, bool all)
{
    std::vector<ComplianceRowText> rows;
    const QString none = QStringLiteral("—");
    for (const CheckRow& r : result.Rows) {
        if (!all && !r.Required)
            continue;
        ComplianceRowText t;
        t.Quantity = QuantityName(r.Quantity);
        t.Required = r.Required ? (r.UpperLimit ? QStringLiteral("≤ ") : QStringLiteral("≥ ")) +
                                      WithUnit(Number(*r.Required, r.Decimals), r.Quantity)
                                : none;
        t.Achieved = r.Achieved ? WithUnit(Number(*r.Achieved, r.Decimals), r.Quantity) : none;
        if (r.Margin) {
            const QString n = Number(*r.Margin, r.Decimals);
            t.Margin = WithUnit(*r.Margin > 0 && n != Number(0, r.Decimals) ? QStringLiteral("+") + n : n, r.Quantity);
        } else {
            t.Margin = none;
        }
        t.Pass = r.Pass;
        t.Asked = r.Required.has_value();
        t.Result = !r.Pass   ? none
                   : *r.Pass ? Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "cumpre"))
                             : Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "não cumpre"));
        t.Note = TranslateText(r.Reason);
        if (r.Quantity == CheckQuantity::Emz && result.CylindricalValues) // the height in the locale's format
            t.Note = Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "a %1 m de altura"))
                         .arg(FormatFixed(result.CylindricalValues->Height, 2));
        rows.push_back(t);
    }
    return rows;
}

QString ComplianceTexts::GridText(const ComplianceResult& result)
{
    QString text = TranslateText(CheckGridLabel(result.Grid));
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString ComplianceTexts::MaintenanceText(const TDadosProjecto& project)
{
    const double mf = MaintenanceFactorOf(project.MaintenanceFactor);
    const double divisor = project.MaintenanceFactor > 1 ? double(project.MaintenanceFactor) : MaintenanceDivisorOf(mf);
    return Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "MF %1 = 1 / %2 (factor de manutenção dos dados do projecto)"))
        .arg(FormatFixed(mf, 2), FormatFixed(divisor, 2));
}

QStringList ComplianceTexts::EnergyLines(const EnergyFigures& e)
{
    QStringList lines;
    QString power = Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Potência instalada %1 W: %2 W/m²"))
                        .arg(FormatFixed(e.Power, 0), FormatFixed(e.PowerDensity, 2));
    if (e.PowerDensityPer100Lux)
        power += QStringLiteral(", ") + Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "%1 W/m² por 100 lx"))
                                            .arg(FormatFixed(*e.PowerDensityPer100Lux, 2));
    if (e.Limits.PowerDensity && e.PowerDensityPass)
        power += QStringLiteral(" — ") + Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "limite %1 W/m²: %2"))
                                             .arg(FormatFixed(*e.Limits.PowerDensity, 2),
                                                  *e.PowerDensityPass ? Tr("cumpre") : Tr("não cumpre"));
    lines << power;
    if (e.HoursKnown) {
        QString energy =
            Tr(QT_TRANSLATE_NOOP(
                   "ComplianceTexts",
                   "Energia anual %1 kWh: LENI %2 kWh/(m²·a), sem créditos de luz natural nem de ocupação"))
                .arg(FormatFixed(e.AnnualEnergy, 0), FormatFixed(e.Leni, 1));
        if (e.Limits.Leni && e.LeniPass)
            energy += QStringLiteral(" — ") +
                      Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "limite %1 kWh/(m²·a): %2"))
                          .arg(FormatFixed(*e.Limits.Leni, 1), *e.LeniPass ? Tr("cumpre") : Tr("não cumpre"));
        lines << energy;
    } else {
        lines << Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Energia anual: os custos não indicam horas de utilização"));
    }
    return lines;
}

QString ComplianceTexts::VerdictText(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Complies:
        return Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Cumpre"));
    case CheckVerdict::Fails:
        return Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Não cumpre"));
    case CheckVerdict::Incomplete:
        return Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Incompleto: há requisitos que não se podem verificar"));
    case CheckVerdict::NothingAsked:
        break;
    }
    return Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Sem requisitos a verificar"));
}

QString ComplianceTexts::SourceText(const ComplianceResult& result)
{
    if (result.Profile.empty())
        return Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Requisitos do projecto"));
    QString text =
        Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "Perfil de tarefa %1")).arg(QString::fromStdString(result.Profile));
    // A verdict against numbers no two public sources bear out says so where it is read.
    if (result.ProfileSources == SourceCheck::Partial)
        text += QStringLiteral(" ") + Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "(valores em parte por confirmar)"));
    else if (result.ProfileSources == SourceCheck::Unconfirmed)
        text += QStringLiteral(" ") + Tr(QT_TRANSLATE_NOOP("ComplianceTexts", "(valores por confirmar)"));
    return text;
}

} // namespace lumivar
