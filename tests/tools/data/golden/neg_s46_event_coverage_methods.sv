// The method triggered stands on a sequence or an event, sample and set_inst_name on a
// covergroup instance, and start, stop, get_coverage and get_inst_coverage also on a
// coverpoint or cross. Applied to a value of another type they are refused, as is a bare name
// without parentheses. A class may declare methods of these names. The first module keeps to
// the rules and stays silent.
class holder_c;
  event done;
  function void start(); endfunction
  function void sample(int v); endfunction
endclass
module s46_methods_clean(input logic clk, input logic a, input logic b);
  sequence s_ab; @(posedge clk) a ##1 b; endsequence
  property p_wrap(sequence q); @(posedge clk) q.triggered; endproperty
  assert property (p_wrap(s_ab));
  event ev;
  event evs [2];
  holder_c h = new;
  bit seen;
  int level;
  real ratio;
  covergroup cg_t @(posedge clk);
    cp_level: coverpoint level;
    coverpoint a;
  endgroup
  cg_t g = new;
  initial seen = s_ab.triggered;
  initial seen = ev.triggered;
  initial seen = evs[1].triggered;
  initial seen = h.done.triggered;
  initial seen = ev.triggered();
  initial wait (s_ab.triggered);
  initial begin
    h.start();
    h.sample(3);
    g.sample();
    g.start();
    g.stop();
    g.set_inst_name("g");
    ratio = g.get_coverage();
    ratio = g.get_inst_coverage();
    ratio = g.cp_level.get_coverage();
    ratio = cg_t::get_coverage();
  end
endmodule
module s46_triggered_on_int;
  int v; bit seen;
  initial seen = v.triggered();
endmodule
module s46_triggered_on_vector_bare;
  logic [3:0] v; bit seen;
  initial seen = v.triggered;
endmodule
module s46_triggered_on_string;
  string s; bit seen;
  always @(s) seen = s.triggered();
endmodule
module s46_sample_on_int;
  int v;
  initial v.sample();
endmodule
module s46_coverage_on_vector;
  logic [7:0] v; real r;
  initial r = v.get_coverage();
endmodule
module s46_start_on_string;
  string s;
  initial s.start();
endmodule
module s46_set_inst_name_on_event;
  event e;
  initial e.set_inst_name("e");
endmodule
