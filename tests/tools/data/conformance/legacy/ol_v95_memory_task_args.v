// mode: v95
module ol_v95_memtask;
  reg [7:0] ram [0:255];
  reg [7:0] rd;
  integer errors;
  task write_word;
    input [7:0] addr;
    input [7:0] data;
    ram[addr] = data;
  endtask
  task read_word;
    input [7:0] addr;
    output [7:0] data;
    data = ram[addr];
  endtask
  task check;
    input [7:0] addr;
    input [7:0] want;
    begin
      read_word(addr, rd);
      if (rd !== want) begin
        errors = errors + 1;
        $display("FAILED at %h: %h", addr, rd);
      end
    end
  endtask
  initial begin
    errors = 0;
    write_word(8'h10, 8'hAA);
    write_word(8'hFF, 8'h55);
    check(8'h10, 8'hAA);
    check(8'hFF, 8'h55);
    if (errors == 0) $display("PASSED");
  end
endmodule
