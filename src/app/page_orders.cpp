#include "app/page_orders.h"

#include "app/number_field.h"

namespace {

std::string DataSpecOf(std::string_view item) { return std::string(item.substr(0, 4)); }

std::string EditText(const std::string& text, std::size_t width) {
  std::optional<std::string> number = NumberFieldText(text, width);
  return number && number->size() == width ? *number : std::string(width, '?');
}

}  // namespace

StoredOrder StoredOrderOf(const StoredPageInput& page) {
  StoredOrder order;
  order.dataSpec = DataSpecOf(kIndividualStoredKinds.at(page.dataSpecIndex));
  order.fromTime = EditText(page.year, 4) + EditText(page.month, 2) + EditText(page.day, 2) +
                   EditText(page.hour, 2) + EditText(page.minute, 2) + EditText(page.second, 2);
  order.option = page.optionIndex + 1;
  return order;
}

RealtimeOrder RealtimeOrderOf(const RealtimePageInput& page) {
  RealtimeOrder order;
  order.dataSpec = DataSpecOf(kIndividualRealtimeKinds.at(page.dataSpecIndex));
  order.date = page.year + page.month + page.day;
  if (!IsDayLevelRealtimeKind(page.dataSpecIndex)) {
    order.course = page.courseIndex + 1;
    order.race = page.raceIndex + 1;
  }
  return order;
}

CustomUpdateOrder CustomUpdateOrderOf(const CustomPageInput& page) {
  CustomUpdateOrder order;
  order.refetch = page.refetch;
  return order;
}
