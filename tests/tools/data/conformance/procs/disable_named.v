module pr_disable;
  integer i;
  initial begin : outer
    for (i = 0; i < 10; i = i + 1) begin : loop
      if (i == 5) disable outer;
      if (i == 2) disable loop;
    end
  end
  task t;
    begin : body
      disable t;
    end
  endtask
  initial disable pr_disable.outer;
endmodule
