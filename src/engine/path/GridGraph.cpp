/*
 * Keeps one walkable flag per grid node and searches for paths over those nodes. Nothing is
 * walkable until Scan has turned the dimensions, centre and obstacles into flags, and a change of
 * width or depth makes every node unwalkable until the next Scan. FindPath snaps both ends to
 * walkable nodes, runs A* on node indices and turns the result back into world positions.
 */
#include "engine/path/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace engine {
namespace {
constexpr float kDiagonal = 1.41421356f;
constexpr int kDirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// The length of the shortest way on an empty grid, in node steps. For dx 5 and dy 2 it is 5 +
// 0.414 * 2, about 5.83: two diagonal steps and three straight ones. Obstacles can only lengthen
// the way, so A* may use it as its estimate.
float Octile(GridNode a, GridNode b) {
    float dx = static_cast<float>(std::abs(a.x - b.x)), dy = static_cast<float>(std::abs(a.y - b.y));
    return std::max(dx, dy) + (kDiagonal - 1) * std::min(dx, dy);
}
}  // namespace

void GridGraph::SetDimensions(int width, int depth, float nodeSize) {
    width_ = std::max(0, width);
    depth_ = std::max(0, depth);
    // NodeAt divides by the node size, so it must stay positive.
    nodeSize_ = nodeSize > 0 ? nodeSize : 1;
}

Vec2 GridGraph::Origin() const {
    return center_ - Vec2{width_ * nodeSize_ / 2, depth_ * nodeSize_ / 2};
}

void GridGraph::Scan() {
    walkable_.assign(static_cast<size_t>(width_) * static_cast<size_t>(depth_), true);
    scannedWidth_ = width_;
    scannedDepth_ = depth_;
    scanned_ = true;
    const float half = nodeSize_ / 2;
    for (int y = 0; y < depth_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Vec2 p = NodePosition({x, y});
            // With nodes of size 1 and a box 2 wide, the limit on x is 0.5 + 1 = 1.5. A node
            // centre exactly 1.5 away only touches the box and stays walkable.
            for (const GridBox& b : obstacles_) {
                // Blocked when the node's square and the box overlap by more than an edge.
                if (std::abs(p.x - b.center.x) < half + b.size.x / 2 &&
                    std::abs(p.y - b.center.y) < half + b.size.y / 2) {
                    walkable_[Index({x, y})] = false;
                    break;
                }
            }
        }
    }
}

bool GridGraph::IsWalkable(GridNode n) const {
    // The flags are laid out by the scanned width, so after a change Index could pick the wrong
    // flag or run past the end.
    return scanned_ && width_ == scannedWidth_ && depth_ == scannedDepth_ && Inside(n) && walkable_[Index(n)];
}

Vec2 GridGraph::NodePosition(GridNode n) const {
    // The half step gives the node's centre: 4 nodes of size 1 around 0 start at -2, so node 0
    // lies at -1.5.
    return Origin() + Vec2{(n.x + 0.5f) * nodeSize_, (n.y + 0.5f) * nodeSize_};
}

std::optional<GridNode> GridGraph::NodeAt(Vec2 p) const {
    Vec2 local = p - Origin();
    // Rounding down matters just outside the grid: -0.3 becomes -1 and is rejected, while a plain
    // cast would give node 0.
    GridNode n{static_cast<int>(std::floor(local.x / nodeSize_)),
               static_cast<int>(std::floor(local.y / nodeSize_))};
    if (!Inside(n)) return std::nullopt;
    return n;
}

std::optional<GridNode> GridGraph::NearestWalkable(Vec2 p) const {
    // A point on a walkable node needs no search. Otherwise the whole grid is compared, and on
    // equal distances the first node found wins, row by row.
    if (auto n = NodeAt(p); n && IsWalkable(*n)) return n;
    std::optional<GridNode> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int y = 0; y < depth_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float d = Vec2::Distance(NodePosition({x, y}), p);
            if (d < bestDistance && IsWalkable({x, y})) {
                bestDistance = d;
                best = GridNode{x, y};
            }
        }
    }
    return best;
}

std::vector<Vec2> GridGraph::FindPath(Vec2 from, Vec2 to) const {
    auto start = NearestWalkable(from);
    auto goal = NearestWalkable(to);
    if (!start || !goal) return {};

    const size_t count = walkable_.size();
    std::vector<float> cost(count, std::numeric_limits<float>::max());
    std::vector<int> came(count, -1);
    std::vector<bool> closed(count, false);
    using Entry = std::pair<float, int>;  // (cost + heuristic, node index)
    // std::greater puts the smallest estimate on top.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[Index(*start)] = 0;
    open.push({Octile(*start, *goal), static_cast<int>(Index(*start))});
    bool found = false;
    while (!open.empty()) {
        int index = open.top().second;
        open.pop();
        // A node is queued again whenever a cheaper way to it is found, so older entries for a
        // closed node are skipped here.
        if (closed[static_cast<size_t>(index)]) continue;
        closed[static_cast<size_t>(index)] = true;
        GridNode n{index % width_, index / width_};
        if (n == *goal) {
            found = true;
            break;
        }
        for (const auto& d : kDirs) {
            GridNode m{n.x + d[0], n.y + d[1]};
            if (!IsWalkable(m)) continue;
            bool diagonal = d[0] != 0 && d[1] != 0;
            // A diagonal step needs both neighbours beside it free: going from (2,2) to (3,3)
            // requires (3,2) and (2,3).
            if (diagonal && (!IsWalkable({n.x + d[0], n.y}) || !IsWalkable({n.x, n.y + d[1]}))) continue;
            float next = cost[static_cast<size_t>(index)] + (diagonal ? kDiagonal : 1.0f);
            size_t mi = Index(m);
            if (next < cost[mi]) {
                cost[mi] = next;
                came[mi] = index;
                open.push({next + Octile(m, *goal), static_cast<int>(mi)});
            }
        }
    }
    if (!found) return {};

    std::vector<Vec2> path;
    // Walks back from the goal; the start has no predecessor, and its -1 ends the loop.
    for (int i = static_cast<int>(Index(*goal)); i >= 0; i = came[static_cast<size_t>(i)]) {
        path.push_back(NodePosition({i % width_, i / width_}));
    }
    std::reverse(path.begin(), path.end());
    if (auto n = NodeAt(to); n && *n == *goal) path.push_back(to);  // the exact end when it is walkable
    // The exact start goes before the centre of the start node. When both ends share a walkable
    // node, the path is start, centre, end.
    path.insert(path.begin(), from);
    return path;
}

GridGraph& GridGraph::Main() {
    static GridGraph graph;
    return graph;
}

void GridGraph::ResetMain() {
    // Assigns into the existing object, so pointers to the main grid held by followers stay valid.
    Main() = GridGraph{};
}

}  // namespace engine
