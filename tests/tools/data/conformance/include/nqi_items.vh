// Module items included into a module body: declarations, an assignment and a nested include.
wire [`NQI_W-1:0] nqi_t = `NQI_MASK(a);
assign y = nqi_t ^ `NQI_DEPTH;
`include "nqi/nqi_inner.vh"
