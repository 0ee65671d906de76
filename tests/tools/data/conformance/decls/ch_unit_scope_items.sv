int g_counter = 0;
typedef logic [7:0] byte_t;
function automatic int g_inc(int x); return x + 1; endfunction
localparam int G = 3;
class unit_scope_items_gcls; endclass
module unit_scope_items_m; byte_t b; initial begin g_counter = $unit::g_inc(G); b = byte_t'($unit::G); end unit_scope_items_gcls h; endmodule
