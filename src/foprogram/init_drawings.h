// The start-up drawing routine: mini-chart placeholders, the simplified frames, the swatch
// colours and the bit tables' heading rows.
#pragma once

namespace foprogram {

class TForm1;

void initDrawings(TForm1& form);

} // namespace foprogram
