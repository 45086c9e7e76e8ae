/*
 * Loads a child tree when a row is asked for one, and empties the row at its end.
 */
#include "ui/containers/tree_render.h"

#include "ui/containers/c_tree.h"

namespace tz {

void TreeRender::CreatChildTree(SceneObjectDelegate done) {
  if (!has_child_data()) return;
  CTree::LoadChildTree([weak = weak_from_this(), done](CTree* tree) {
    if (!tree) return;
    // The load may outlast the row, so only a weak pointer is held; `done` gets the tree either
    // way.
    if (const auto self = weak.lock()) static_cast<TreeRender&>(*self).child_tree = tree;
    done(tree->game_object());
  });
}

void TreeRender::OnDestroy() {
  BaseRender::OnDestroy();
  is_show_child_tree = false;
  opening_ = 0;
  child_tree = nullptr;
  child_data = nullptr;
  child_render_type = nullptr;
  child_click_stack.reset();
}

}  // namespace tz
