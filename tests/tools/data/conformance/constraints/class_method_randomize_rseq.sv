// Randomisation inside class methods: std::randomize of members and locals with an inline
// block naming both, a randsequence whose productions call the class's methods and read its
// members, and constraints over an array of rand member objects.
module cr_class_method_rand;
  class cell_t;
    rand bit [3:0] x;
  endclass
  class builder;
    rand cell_t cells [3];
    int log_q [$];
    bit [7:0] budget = 20;
    constraint c_cells { foreach (cells[i]) cells[i].x < 5 + i; }
    function new();
      foreach (cells[i]) cells[i] = new;
    endfunction
    function void add(int v); log_q.push_back(v); endfunction
    function bit pick_extra();
      int extra;
      return std::randomize(extra, budget) with { extra < budget; budget > 4; extra > 0; };
    endfunction
    task script();
      randsequence (main)
        main : first rest;
        first : { add(cells[0].x); };
        rest : if (budget > 10) big else small_step;
        big : { add(budget); } small_step;
        small_step : { add(log_q.size()); };
      endsequence
    endtask
  endclass
  builder b;
  initial begin
    b = new;
    void'(b.randomize());
    void'(b.pick_extra());
    b.script();
  end
endmodule
