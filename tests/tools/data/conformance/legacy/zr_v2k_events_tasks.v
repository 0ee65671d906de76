// Verilog 2001 events and tasks across scopes: a named event of a child triggered and waited
// on through a hierarchical name, an automatic recursive function, a task with outputs
// called from two processes, a task of a child called by path, and a generate case block.
module zr_ve_child;
  event go;
  reg [3:0] hits;
  initial hits = 0;
  always @(go) hits = hits + 1;
  task bump;
    output [3:0] now;
    begin
      hits = hits + 1;
      now = hits;
    end
  endtask
endmodule

module zr_ve_top;
  parameter KIND = 1;
  reg [3:0] a, b;
  zr_ve_child c ();
  function automatic integer fact;
    input integer n;
    fact = n <= 1 ? 1 : n * fact(n - 1);
  endfunction
  generate
    case (KIND)
      0: begin : pick
        wire [3:0] w = 4'd0;
      end
      default: begin : pick
        wire [3:0] w = 4'd5;
      end
    endcase
  endgenerate
  initial begin
    #1 -> c.go;
    c.bump(a);
  end
  initial begin
    @(c.go) c.bump(b);
    $display("%d %d %d %d", a, b, fact(4), pick.w);
  end
endmodule
