#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/containers/base_render.h"

namespace tz {

class CTree;

// A row of a tree. Its type's OnGUI says here what opens below the row.
class TreeRender : public BaseRender {
 public:
  bool has_child_data() const { return !child_data.is_nil(); }

  // Loads a new child tree, when there is child data. `done` does not run if that fails.
  void CreatChildTree(SceneObjectDelegate done);

  void OnDestroy() override;

  script::Value child_data;       // a sequence, or nil when nothing opens
  std::string child_render_name;  // the child rows' template: "module.name"
  script::Value child_render_type;
  std::string tree_bg_path;   // a sprite's path
  int child_tree_height = 0;  // 0 fits all its rows

  // The rows to select, level by level, when the child tree opens.
  std::optional<std::vector<int>> child_click_stack;
  bool has_child_stack = false;  // for the scripts' own use

  int level = 0;
  engine::Handle<CTree> child_tree;  // the one last opened
  bool is_show_child_tree = false;

 private:
  friend class CTree;

  int opening_ = 0;  // tells apart the requests to open the row; 0 while none is loading
};

}  // namespace tz
