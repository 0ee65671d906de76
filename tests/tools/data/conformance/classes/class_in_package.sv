package cl_pkg;
  class Transaction;
    rand bit [7:0] addr;
    rand bit [31:0] data;
    constraint c_addr { addr < 8'h80; }
    function void print();
      $display("%h %h", addr, data);
    endfunction
  endclass
  class Driver #(type TR = Transaction);
    TR queue [$];
    task send(TR t);
      queue.push_back(t);
    endtask
  endclass
endpackage
module cl_pkg_user;
  import cl_pkg::*;
  Transaction t;
  Driver #(Transaction) d;
  initial begin
    t = new;
    void'(t.randomize());
    d = new;
    d.send(t);
    t.print();
  end
endmodule
