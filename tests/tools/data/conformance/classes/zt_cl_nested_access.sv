// Nested classes reach the local and protected members of the classes around them through
// handles, and their static locals by the class scope, at one and two levels of nesting.
module zt_cl_nested_access;
  class ledger_c;
    local int balance = 7;
    protected int pending = 3;
    local static int opened;
    class auditor_c;
      function int total(ledger_c l); return l.balance + l.pending + ledger_c::opened; endfunction
      class clerk_c;
        function void post(ledger_c l, int v); l.balance += v; l.pending--; endfunction
      endclass
    endclass
    function int audit();
      auditor_c a = new;
      auditor_c::clerk_c c = new;
      c.post(this, 1);
      return a.total(this);
    endfunction
  endclass
  ledger_c l = new;
  int n;
  initial n = l.audit();
endmodule
