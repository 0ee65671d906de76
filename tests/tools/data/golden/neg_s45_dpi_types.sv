// What a DPI subprogram may pass and return. A result is a built-in type, or an enumeration
// or packed array over one; a formal may not be an associative array, an event or a class
// handle, and an exported one not a dynamic array or queue. The type is judged after
// following typedefs. The first module keeps to the rules and stays silent.
typedef int pair_t [2];
typedef enum bit [7:0] { IDLE, BUSY } state_t;
typedef bit [15:0] word_t;
typedef struct { int a; logic [3:0] b; } rec_t;
class handle_c; endclass
module s45_dpi_types_clean;
  import "DPI-C" function state_t dpi_state();
  import "DPI-C" function word_t dpi_word();
  import "DPI-C" function byte unsigned dpi_byte();
  import "DPI-C" function void dpi_open(input int q [$], input int d [], input bit [3:0] b [2]);
  import "DPI-C" function void dpi_mixed(input rec_t r, input string s, input chandle c, input time t);
  export "DPI-C" function dpi_out;
  function void dpi_out(input int fixed [4], output integer n); n = fixed[0]; endfunction
endmodule
module s45_dpi_unpacked_result;
  import "DPI-C" function pair_t dpi_pair();
endmodule
module s45_dpi_assoc_formal;
  import "DPI-C" function void dpi_assoc(input int table_a [int]);
endmodule
module s45_dpi_event_formal;
  import "DPI-C" function void dpi_event(input event e);
endmodule
module s45_dpi_class_formal;
  import "DPI-C" function void dpi_class(input handle_c h);
endmodule
module s45_dpi_export_dynamic;
  export "DPI-C" function dpi_dyn;
  function void dpi_dyn(input int d []); endfunction
endmodule
module s45_dpi_export_queue_body_ports;
  function void dpi_queue; input int q [$]; endfunction
  export "DPI-C" function dpi_queue;
endmodule
module s45_dpi_export_before_body_ports;
  export "DPI-C" function dpi_late;
  function void dpi_late; input int d []; endfunction
endmodule
