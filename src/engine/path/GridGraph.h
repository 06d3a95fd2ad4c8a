#pragma once
// A grid graph for walking in the world plane: `width` x `depth` square nodes of `nodeSize`,
// centred on `center` (width along x, depth along y). Scan marks the nodes that overlap an obstacle
// box as blocked. FindPath runs A* with diagonal moves (never cutting a blocked corner).

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GridBox {
    Vec2 center;
    Vec2 size;
};

struct GridNode {
    int x = 0, y = 0;
    bool operator==(const GridNode&) const = default;
};

class GridGraph {
public:
    void SetCenter(Vec2 center) { center_ = center; }  // moves the nodes; walkability stays
    Vec2 center() const { return center_; }
    // New dimensions take effect (and clear walkability) on the next Scan.
    void SetDimensions(int width, int depth, float nodeSize);
    int width() const { return width_; }
    int depth() const { return depth_; }
    float nodeSize() const { return nodeSize_; }

    void SetObstacles(std::vector<GridBox> boxes) { obstacles_ = std::move(boxes); }
    void AddObstacle(GridBox box) { obstacles_.push_back(box); }
    void Scan();
    bool scanned() const { return scanned_; }

    bool IsWalkable(GridNode n) const;
    Vec2 NodePosition(GridNode n) const;
    std::optional<GridNode> NodeAt(Vec2 p) const;           // the node under p, if inside the grid
    std::optional<GridNode> NearestWalkable(Vec2 p) const;  // closest walkable node to p

    // Waypoints from `from` to `to`: the start point, node centres, then the end point (or the centre
    // of the walkable node nearest to it). Empty when either end has no walkable node or no way joins them.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

    // The scene's walk grid (the first graph of its path-finding object).
    static GridGraph& Main();
    static void ResetMain();

private:
    size_t Index(GridNode n) const { return static_cast<size_t>(n.y) * static_cast<size_t>(width_) + n.x; }
    bool Inside(GridNode n) const { return n.x >= 0 && n.y >= 0 && n.x < width_ && n.y < depth_; }
    Vec2 Origin() const;  // the corner of node (0, 0)

    Vec2 center_;
    int width_ = 0, depth_ = 0;
    float nodeSize_ = 1;
    int scannedWidth_ = 0, scannedDepth_ = 0;
    std::vector<GridBox> obstacles_;
    std::vector<bool> walkable_;
    bool scanned_ = false;
};

}  // namespace engine
