// Classes, labels and assertions.
class packet;
  rand bit [7:0] len;
  bit [7:0] payload[$];
  static int count = 0;
  constraint c_len { len inside {[1:16]}; }
  function new(int n = 4);
    len = n;
    count++;
  endfunction
  virtual function int size();
    return payload.size();
  endfunction
endclass

class tagged_packet extends packet;
  string tag;
  function new(string t);
    super.new(2);
    tag = t;
  endfunction
  function int size();
    return super.size() + 1;
  endfunction
endclass

module checks (input logic clk, input logic req, input logic gnt, input logic [3:0] v);
  property p_req_gnt;
    @(posedge clk) req |-> ##[1:3] gnt;
  endproperty
  a_req_gnt: assert property (p_req_gnt) else $error("no grant");
  c_req: cover property (@(posedge clk) req ##1 gnt);
  sequence s_pulse;
    req ##1 !req;
  endsequence
  always_comb begin : comb_checks
    a_onehot: assert ($onehot0(v));
  end
  initial begin : init
    automatic tagged_packet t = new("x");
    if (t.size() > 0) $display("size %0d", t.size());
  end
endmodule
