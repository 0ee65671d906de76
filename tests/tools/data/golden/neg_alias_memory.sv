// Aliases join nets only; $readmem and $writemem fill and dump unpacked arrays.
module neg_alias_memory_ok(inout [3:0] p);
  wire [3:0] a, b; wire [1:0] c, d; wire e;
  reg [7:0] mem [0:3]; reg [7:0] grid [0:3][0:1]; logic [7:0] q [$];
  alias a = b;
  alias a[1:0] = c;
  alias {c, d} = b;
  alias e = p[0];
  initial begin
    $readmemh("m.hex", mem);
    $readmemb("m.bin", grid, 0, 1);
    $readmemh("m.hex", q);
    $writememh("m.hex", mem);
  end
endmodule
module neg_alias_memory;
  logic [3:0] v; wire [3:0] w; reg [3:0] r; int i;
  reg [7:0] mem [0:3]; reg [7:0] flat;
  alias v = w;
  alias w = r;
  initial begin
    $readmemh("m.hex", mem[1]);
    $readmemh("m.hex", flat);
    $writememb("m.bin", i);
  end
endmodule
