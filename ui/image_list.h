#pragma once
// An image list: pictures addressed by a 1-based index, as the list views' row icons are.
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class ImageList : public Control {
  public:
    ImageList(Form* form, std::string name) : Control(form, ControlKind::ImageList, std::move(name)) {
        visible = false;
    }

    int imageWidth = 16;  // pixels
    int imageHeight = 16;
    std::vector<std::string> pictures;  // picture names, index 1 = pictures[0]

    // The picture at a 1-based index, empty when out of range.
    std::string picture(int index) const {
        if (index < 1 || index > static_cast<int>(pictures.size())) {
            return {};
        }
        return pictures[static_cast<std::size_t>(index - 1)];
    }
};

}  // namespace ui
