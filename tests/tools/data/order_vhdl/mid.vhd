-- A component instance: bound at elaboration, so no order is needed.
entity mid is
  port (a : in bit; y : out bit);
end entity;

architecture rtl of mid is
  component leaf is
    port (a : in bit; y : out bit);
  end component;
begin
  u : leaf port map (a => a, y => y);
end architecture;
