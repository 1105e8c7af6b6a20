#include "calc/IsoluxContours.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace lumivar {

namespace {

// A crossing sits on one cell edge; edges are numbered so that both cells sharing one
// name it alike, which is what joins their pieces.
struct EdgeIndex {
    std::size_t nx = 0, ny = 0;
    // Edge from (i, j) to (i + 1, j).
    std::int64_t Horizontal(std::size_t i, std::size_t j) const { return static_cast<std::int64_t>(i * ny + j) * 2; }
    // Edge from (i, j) to (i, j + 1).
    std::int64_t Vertical(std::size_t i, std::size_t j) const { return static_cast<std::int64_t>(i * ny + j) * 2 + 1; }
};

struct Segment {
    std::int64_t A = 0, B = 0;
    bool Used = false;
};

} // namespace

std::vector<ContourPath> TraceContours(const ContourGrid& grid, double level)
{
    const std::size_t nx = grid.Xs.size(), ny = grid.Ys.size();
    if (nx < 2 || ny < 2 || grid.Values.size() < nx * ny) {
        return {};
    }
    const auto value = [&](std::size_t i, std::size_t j) { return grid.Values[i * ny + j]; };
    const EdgeIndex edges{nx, ny};

    std::unordered_map<std::int64_t, ContourPoint> crossing;
    const auto cross = [&](std::int64_t id, std::size_t i0, std::size_t j0, std::size_t i1, std::size_t j1) {
        if (crossing.find(id) == crossing.end()) {
            const double v0 = value(i0, j0), v1 = value(i1, j1);
            const double t = v1 == v0 ? 0.5 : (level - v0) / (v1 - v0);
            crossing[id] = {grid.Xs[i0] + t * (grid.Xs[i1] - grid.Xs[i0]),
                            grid.Ys[j0] + t * (grid.Ys[j1] - grid.Ys[j0])};
        }
        return id;
    };

    std::vector<Segment> segments;
    for (std::size_t i = 0; i + 1 < nx; ++i) {
        for (std::size_t j = 0; j + 1 < ny; ++j) {
            // Corners counter-clockwise from the lower left; bit k set when corner k is above.
            const std::array<double, 4> v{value(i, j), value(i + 1, j), value(i + 1, j + 1), value(i, j + 1)};
            int mask = 0;
            for (int k = 0; k < 4; ++k) {
                if (v[static_cast<std::size_t>(k)] >= level) {
                    mask |= 1 << k;
                }
            }
            if (mask == 0 || mask == 15) {
                continue;
            }
            // Edges: 0 bottom, 1 right, 2 top, 3 left.
            const auto edge = [&](int e) {
                switch (e) {
                case 0:
                    return cross(edges.Horizontal(i, j), i, j, i + 1, j);
                case 1:
                    return cross(edges.Vertical(i + 1, j), i + 1, j, i + 1, j + 1);
                case 2:
                    return cross(edges.Horizontal(i, j + 1), i, j + 1, i + 1, j + 1);
                default:
                    return cross(edges.Vertical(i, j), i, j, i, j + 1);
                }
            };
            const auto add = [&](int e0, int e1) { segments.push_back({edge(e0), edge(e1)}); };
            const bool centreAbove = (v[0] + v[1] + v[2] + v[3]) / 4 >= level;
            switch (mask) {
            case 1:
            case 14:
                add(3, 0);
                break;
            case 2:
            case 13:
                add(0, 1);
                break;
            case 3:
            case 12:
                add(3, 1);
                break;
            case 4:
            case 11:
                add(1, 2);
                break;
            case 6:
            case 9:
                add(0, 2);
                break;
            case 7:
            case 8:
                add(2, 3);
                break;
            case 5: // lower left and upper right above
                if (centreAbove) {
                    add(0, 1);
                    add(2, 3);
                } else {
                    add(3, 0);
                    add(1, 2);
                }
                break;
            case 10: // lower right and upper left above
                if (centreAbove) {
                    add(3, 0);
                    add(1, 2);
                } else {
                    add(0, 1);
                    add(2, 3);
                }
                break;
            default:
                break;
            }
        }
    }

    // Each crossing belongs to at most two segments (one per cell beside its edge).
    std::unordered_map<std::int64_t, std::array<int, 2>> touching;
    for (int s = 0; s < static_cast<int>(segments.size()); ++s) {
        for (const std::int64_t id :
             {segments[static_cast<std::size_t>(s)].A, segments[static_cast<std::size_t>(s)].B}) {
            auto [it, fresh] = touching.try_emplace(id, std::array<int, 2>{-1, -1});
            it->second[it->second[0] < 0 ? 0 : 1] = s;
        }
    }
    const auto next = [&](std::int64_t id, int from) {
        const std::array<int, 2>& t = touching[id];
        return t[0] == from ? t[1] : t[0];
    };

    std::vector<ContourPath> paths;
    const auto walk = [&](int start, std::int64_t startId) {
        ContourPath path;
        path.Points.push_back(crossing[startId]);
        std::int64_t id = startId;
        int s = start;
        while (s >= 0 && !segments[static_cast<std::size_t>(s)].Used) {
            Segment& seg = segments[static_cast<std::size_t>(s)];
            seg.Used = true;
            id = seg.A == id ? seg.B : seg.A;
            if (id == startId) {
                path.Closed = true;
                break;
            }
            path.Points.push_back(crossing[id]);
            s = next(id, s);
        }
        paths.push_back(std::move(path));
    };
    // Open paths start at a crossing with one segment (on the border), then the loops.
    for (int s = 0; s < static_cast<int>(segments.size()); ++s) {
        for (const std::int64_t id :
             {segments[static_cast<std::size_t>(s)].A, segments[static_cast<std::size_t>(s)].B}) {
            if (touching[id][1] < 0 && !segments[static_cast<std::size_t>(s)].Used) {
                walk(s, id);
            }
        }
    }
    for (int s = 0; s < static_cast<int>(segments.size()); ++s) {
        if (!segments[static_cast<std::size_t>(s)].Used) {
            walk(s, segments[static_cast<std::size_t>(s)].A);
        }
    }
    return paths;
}

} // namespace lumivar
