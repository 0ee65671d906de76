// hdlx2: -m sv2017 --var-usage
// Transition bins: a transition of a single step needs a repetition, in a module's
// covergroup and in a class's.
module cov(input clk, input [3:0] v);
  covergroup cg @(posedge clk);
    coverpoint v {
      bins zero = (1);
      bins step = (1 => 2);
      bins rep = (3 [*2]);
      bins many = (4 => 5), (6);
    }
  endgroup
  cg inst = new;
endmodule
class sampler;
  bit [3:0] s;
  covergroup cs;
    coverpoint s { bins one = (7); }
  endgroup
  function new; cs = new; endfunction
endclass
