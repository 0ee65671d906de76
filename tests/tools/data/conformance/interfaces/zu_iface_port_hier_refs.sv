// Names reached through interface ports: a parameter of the interface used as a constant in
// a declaration and a generate condition, a typedef of the interface through the port, a
// task of the interface called through the port, and an event triggered and awaited.
interface zu_hr_bus #(parameter int DEPTH = 4);
  typedef logic [DEPTH-1:0] mask_t;
  mask_t m;
  event done;
  task automatic clear();
    m = '0;
  endtask
endinterface

module zu_hr_user (zu_hr_bus b);
  localparam int D = b.DEPTH;
  logic [D-1:0] copy;
  typedef b.mask_t local_mask_t;
  local_mask_t snap;
  assign snap = b.m;
  if (b.DEPTH > 2) begin : wide
    assign copy = b.m;
  end else begin : narrow
    assign copy = '1;
  end
  initial begin
    b.clear();
    -> b.done;
  end
endmodule

module zu_hr_top;
  zu_hr_bus #(.DEPTH(6)) bus ();
  zu_hr_user u (.b(bus));
  initial begin
    @(bus.done);
    $display("%b", u.copy);
  end
endmodule
