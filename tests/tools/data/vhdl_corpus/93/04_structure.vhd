-- Hierarchy: instances of a configuration, nested block configurations, postponed statements.
library ieee;
use ieee.std_logic_1164.all;

entity leaf is
  port (i : in bit; o : out bit);
end;

architecture a of leaf is
  attribute mark : string;
  attribute mark of a : architecture is "leaf";
begin
  o <= i;
end a;

architecture b of leaf is
begin
  o <= not i;
end architecture;

configuration leaf_b of leaf is
  for b
  end for;
end leaf_b;

entity system is
  port (x : in bit; y : out bit_vector(1 to 3));
end system;

architecture structure of system is
  component leaf
    port (i : in bit; o : out bit);
  end component;
  signal w : bit;
  procedure show (signal s : in bit) is
  begin
    report s'path_name;
  end procedure;
begin
  first : entity work.leaf(a) port map (i => x, o => w);
  second : configuration work.leaf_b port map (w, y(1));
  blk : block
  begin
    third : leaf port map (i => w, o => y(2));
  end block blk;
  gen : for k in 3 to 3 generate
    fourth : leaf port map (i => x, o => y(k));
  end generate gen;
  postponed process (x)
  begin
    assert x = '0' or x = '1';
  end postponed process;
  postponed show(x);
  watch : postponed show(w);
end structure;

configuration system_config of system is
  for structure
    for blk
      for third : leaf
        use entity work.leaf(b);
      end for;
    end for;
    for gen(3)
      for fourth : leaf
        use configuration work.leaf_b;
      end for;
    end for;
  end for;
end configuration;
