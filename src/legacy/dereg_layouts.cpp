#include "legacy/dereg_layouts.h"

namespace {

constexpr int M = kRoleMaster;
constexpr int D = kRoleListDate;

constexpr LayoutField kDeregHorseFields[] = {
    Copy(1, 10, M, 12),  // registration number
    Copy(11, 18, M, 47),  // horse name, its first 18 bytes
    Copy(29, 8, D, 1),
    LineEnd(37),
};

// KS and CH hold both fields at the same places.
constexpr LayoutField kDeregPersonFields[] = {
    Copy(1, 5, M, 12),  // jockey or trainer code
    Copy(6, 8, M, 26),  // deregistration date
    LineEnd(14),
};

}  // namespace

constexpr RecordLayout kDeregHorseLayout{"JracDelu.dat", 38, kDeregHorseFields};
constexpr RecordLayout kDeregPersonLayout{"JracDelk.dat, JracDelc.dat", 15, kDeregPersonFields};
