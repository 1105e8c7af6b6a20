// The cylindrical illuminance picture of `lumivar-cli view --mode cylindrical`: the
// values of Ēz over the working plane's grid area (the work area where the project has
// one), drawn as the program's view and the compliance sheet draw them. The grid is the
// compliance check's, at its height, unless --points or --height ask otherwise.

#include "calc/ComplianceCheck.h"
#include "calc/CylindricalIlluminance.h"
#include "calc/ProjectRequirements.h"
#include "cli/ViewModes.h"
#include "views/ResPlanoGrf.h"

#include <QPainter>

#include <algorithm>

namespace lumivar::cli {

namespace {

class CylindricalPicture : public ViewPicture {
public:
    CylindricalPicture(ProjectDocument& doc, CylindricalGrid grid)
        : m_grid(std::move(grid)), m_view(TResPlanoGrf::ValuesMode)
    {
        m_view.SetData(&doc.ProjectData, doc.Luminaires, WorkPlane);
        m_stats = m_view.ShowCylindrical(m_grid, doc.ProjectData.ValuesView.ShowLuminaires != 0);
    }

    void Paint(QPainter* painter, QSize size) override
    {
        m_view.SetClientSize(size.width(), size.height());
        m_view.SetBounds(QRect(3, 3, size.width() - 6, size.height() - 6));
        m_view.PaintOn(painter);
    }

    void WriteJson(JsonWriter& json) const override
    {
        json.BeginObject();
        json.Key("Mode").Value("cylindrical");
        json.Key("Height").Value(m_grid.Height);
        json.Key("PointsX").Value(m_grid.PointsX);
        json.Key("PointsY").Value(m_grid.PointsY);
        json.Key("GridArea").BeginObject();
        json.Key("X0").Value(m_grid.Area.X0);
        json.Key("Y0").Value(m_grid.Area.Y0);
        json.Key("W").Value(m_grid.Area.W);
        json.Key("H").Value(m_grid.Area.H);
        json.EndObject();
        json.Key("Values").BeginArray();
        for (int i = 0; i < m_grid.PointsY; ++i) {
            json.BeginArray();
            for (int k = 0; k < m_grid.PointsX; ++k)
                json.Value(m_grid.Values[std::size_t(i) * std::size_t(m_grid.PointsX) + std::size_t(k)]);
            json.EndArray();
        }
        json.EndArray();
        json.Key("Average").Value(m_grid.Average);
        json.Key("Minimum").Value(m_grid.Minimum);
        json.Key("Maximum").Value(m_grid.Maximum);
        json.EndObject();
    }

private:
    CylindricalGrid m_grid;
    TResPlanoGrf m_view;
    PlaneStats m_stats;
};

const ViewModeRegistration cylindrical{
    {"cylindrical", [](ProjectDocument& doc, const ViewOptions& o, std::string* error) -> std::unique_ptr<ViewPicture> {
         CylindricalGridPlan plan = CylindricalCheckGrid(doc.ProjectData, ProjectRequirements(doc));
         if (o.PointsX > 0)
             plan.PointsX = o.PointsX;
         if (o.PointsY > 0)
             plan.PointsY = o.PointsY;
         if (o.Height > 0)
             plan.Height = o.Height;
         Result<CylindricalGrid> values = ComputeCylindricalGrid(doc.ProjectData, doc.Luminaires, plan);
         if (!values) {
             *error = values.Message();
             return nullptr;
         }
         return std::make_unique<CylindricalPicture>(doc, std::move(*values));
     }}};

} // namespace

} // namespace lumivar::cli
