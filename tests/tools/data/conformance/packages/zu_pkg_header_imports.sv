// Imports in unit headers: before the parameter list of a module, an interface and a
// program, so that the parameter and port types use names of the package, with several
// import declarations in one header and an explicit import beside a wildcard one.
package zu_hi_types;
  typedef logic [5:0] word_t;
  localparam word_t INIT = 6'h2A;
  typedef enum logic {OFF, ON} sw_t;
endpackage

package zu_hi_more;
  localparam int COUNT = 2;
endpackage

module zu_hi_mod
  import zu_hi_types::*;
  import zu_hi_more::COUNT;
  #(parameter word_t START = INIT, parameter int N = COUNT)
  (input sw_t s, output word_t q [N]);
  for (genvar i = 0; i < N; i++) begin : g
    assign q[i] = (s == ON) ? START : '0;
  end
endmodule

interface zu_hi_ifc import zu_hi_types::word_t; (input word_t w);
  word_t held;
endinterface

program zu_hi_prog import zu_hi_types::*, zu_hi_more::*; (input sw_t s);
  initial if (s == OFF) $display("%0d", COUNT);
endprogram
