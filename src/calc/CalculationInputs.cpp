#include "calc/CalculationInputs.h"

#include "base/TextEncoding.h"

#include <cmath>
#include <string>

namespace lumivar {

namespace {

bool Finite(double value)
{
    return std::isfinite(value);
}

constexpr double kHeightTolerance = 0.0005; // metres

} // namespace

MountingHeight LuminaireMountingHeight(const TDadosProjecto& project, const TObjectoLuminaria& luminaire)
{
    const double z = luminaire.Z;
    if (z > double(project.Height) + kHeightTolerance)
        return MountingHeight::AboveCeiling;
    if (!(z > double(project.WorkPlaneHeight) + kHeightTolerance))
        return MountingHeight::NotAbovePlane; // NaN lands here too
    return MountingHeight::Inside;
}

std::vector<std::size_t> LuminairesOutsideHeight(const TDadosProjecto& project,
                                                 std::span<const TObjectoLuminaria> luminaires)
{
    std::vector<std::size_t> outside;
    for (std::size_t i = 0; i < luminaires.size(); ++i)
        if (LuminaireMountingHeight(project, luminaires[i]) != MountingHeight::Inside)
            outside.push_back(i);
    return outside;
}

std::string LuminaireLabel(const TObjectoLuminaria& luminaire, std::size_t index)
{
    const long long number = luminaire.Number > 0 ? luminaire.Number : static_cast<long long>(index) + 1;
    std::string label = std::to_string(number);
    if (luminaire.Ref != nullptr)
        label += " (" + Cp1252ToUtf8(luminaire.Ref->Data.Reference.View()) + ")";
    return label;
}

Status CheckRoom(const TDadosProjecto& project)
{
    if (!Finite(project.Length) || !Finite(project.Width) || !(project.Length > 0) || !(project.Width > 0)) {
        return Error{LV_TR("Calculation", "O comprimento e a largura do local têm de ser maiores que zero.")};
    }
    if (!Finite(project.Height) || !Finite(project.WorkPlaneHeight) ||
        !(static_cast<double>(project.Height) - project.WorkPlaneHeight > 0)) {
        return Error{LV_TR("Calculation", "O plano de trabalho tem de ficar abaixo do tecto.")};
    }
    if (!Finite(project.Margin)) {
        return Error{LV_TR("Calculation", "A margem não é um número válido.")};
    }
    if (project.Margin > 0 &&
        (!(project.Length - 2.0 * project.Margin > 0) || !(project.Width - 2.0 * project.Margin > 0))) {
        return Error{LV_TR("Calculation", "A margem não deixa área no plano de trabalho.")};
    }
    return Done{};
}

Status CheckReflectances(const TDadosProjecto& project)
{
    for (std::uint8_t reflectance : project.Reflectance) {
        if (reflectance > 100) {
            return Error{LV_TR("Calculation", "As reflectâncias têm de estar entre 0 e 100 %.")};
        }
    }
    return Done{};
}

Status CheckCalculationInputs(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires)
{
    if (Status room = CheckRoom(project); !room) {
        return room;
    }
    for (std::uint8_t divisions : project.GridDivisions) {
        if (divisions == 0) {
            return Error{LV_TR("Calculation", "As grelhas de cálculo têm de ter pelo menos uma divisão.")};
        }
    }
    if (!Finite(project.MaintenanceFactor) || !(project.MaintenanceFactor > 0)) {
        return Error{LV_TR("Calculation", "O factor de manutenção tem de ser maior que zero.")};
    }
    for (std::size_t i = 0; i < luminaires.size(); ++i) {
        const TObjectoLuminaria& luminaire = luminaires[i];
        if (!Finite(luminaire.X) || !Finite(luminaire.Y) || !Finite(luminaire.Z) || !Finite(luminaire.Angle)) {
            return Error{LV_TR("Calculation", "A luminária %1 tem uma posição inválida.").Arg(i + 1)};
        }
        const TRefLuminaria* ref = luminaire.Ref;
        if (ref == nullptr) {
            return Error{LV_TR("Calculation", "A luminária %1 não tem referência.").Arg(i + 1)};
        }
        switch (LuminaireMountingHeight(project, luminaire)) {
        case MountingHeight::Inside:
            break;
        case MountingHeight::AboveCeiling:
            return Error{LV_TR("Calculation", "A luminária %1 está acima do tecto: a sua altura de montagem (Z) é "
                                              "maior que a altura do espaço.")
                             .Arg(LuminaireLabel(luminaire, i))};
        case MountingHeight::NotAbovePlane:
            return Error{LV_TR("Calculation", "A luminária %1 não está acima do plano de trabalho: a sua altura de "
                                              "montagem (Z) não é maior que a do plano de trabalho.")
                             .Arg(LuminaireLabel(luminaire, i))};
        }
        bool valid = Finite(TotalFlux(ref->Data));
        for (const auto& row : ref->Intensities) {
            for (double value : row) {
                valid = valid && Finite(value);
            }
        }
        if (!valid) {
            return Error{LV_TR("Calculation", "A referência \"%1\" tem dados fotométricos inválidos.")
                             .Arg(Cp1252ToUtf8(ref->Data.Reference.View()))};
        }
    }
    return Done{};
}

} // namespace lumivar
