#pragma once
// The calendar's picture work with Qt's image classes.
#include "zudevav/calendar/hintergrund.h"

namespace zudevav {

class QtBildWerkzeug final : public BildWerkzeug {
  public:
    bool gestrecktSpeichern(const std::filesystem::path& quelle, int breite, int hoehe,
                            const std::filesystem::path& ziel) override;
    bool alsBitmapSpeichern(const std::filesystem::path& quelle, const std::filesystem::path& ziel) override;
};

}  // namespace zudevav
