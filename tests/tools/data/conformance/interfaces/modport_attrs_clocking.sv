// Modport ports carrying attributes, a clocking block among them, and subroutine
// imports given by name after other ports.
interface mac_if (input logic clk);
  logic req, gnt;
  clocking cb @(posedge clk);
    output req;
    input gnt;
  endclocking
  task automatic pulse(input int n);
    repeat (n) @(posedge clk);
  endtask
  function automatic logic idle();
    return !req;
  endfunction
  modport drv ((* role = "clk" *) clocking cb, (* x *) input gnt);
  modport mon (input req, gnt, (* mon *) clocking cb);
  modport ctl (output req, import pulse, idle);
  modport ctl2 (output req, import task pulse(input int n), function logic idle());
endinterface
module mac_top;
  logic clk;
  mac_if bus (clk);
endmodule
