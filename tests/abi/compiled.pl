#!/usr/bin/perl
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# What an application's binary holds of the library's headers besides its
# calls, which abi-compliance-checker does not compare: the values of the
# enumerations (the library's functions take a plain int, so the checker sees
# no enumeration in their types), the constants, and the fields that inline
# member functions read (the checker lets a private field move when the size
# stays). Each change that breaks an application built against the baseline
# is printed, and the exit status is 1 if there is one.
# Usage: compiled.pl OLD.dump NEW.dump OLD.inline NEW.inline
# (the dumps are abi-dumper's with -all-types; the lists headers.pl's "inline").
use strict;
use warnings;

my ($old_dump, $new_dump, $old_list, $new_list) = @ARGV;
defined $new_list or die "usage: compiled.pl OLD.dump NEW.dump OLD.inline NEW.inline\n";

sub load {
    open(my $file, '<', $_[0]) or die "$_[0]: $!\n";
    my $text = do { local $/; <$file> };
    no strict 'vars';
    my $dump = eval $text or die "$_[0]: $@\n";
    return $dump;
}

sub lines {
    open(my $file, '<', $_[0]) or die "$_[0]: $!\n";
    chomp(my @lines = <$file>);
    return @lines;
}

my %dump = (old => load($old_dump), new => load($new_dump));
my $broken = 0;
sub broken { print "$_[0]\n"; $broken = 1 }

# The public headers' types of a dump, by kind (Enum, Class, Struct) and bare name.
sub types {
    my ($dump, $kind, $name) = @_;
    return grep {
        $_->{Type} eq $kind && $_->{Header} && $dump->{Headers}{$_->{Header}}
            && $_->{Name} =~ /(?:^|[ :])\Q$name\E$/
    } values %{$dump->{TypeInfo}};
}

sub bare { (my $name = $_[0]) =~ s/^(?:enum|struct|class|union) //; $name =~ s/.*:://; return $name }

# Every enumeration of the baseline's public headers keeps its enumerators' values.
for my $old (grep { $_->{Type} eq 'Enum' && $_->{Header} && $dump{old}{Headers}{$_->{Header}} }
    values %{$dump{old}{TypeInfo}}) {
    my ($new) = grep { $_->{Name} eq $old->{Name} } types($dump{new}, 'Enum', bare($old->{Name}));
    if (!$new) { broken("$old->{Name}: removed"); next }
    my %values = map { $_->{name} => $_->{value} } values %{$new->{Memb}};
    for my $member (sort { $a->{name} cmp $b->{name} } values %{$old->{Memb}}) {
        my $now = $values{$member->{name}};
        if (!defined $now) { broken("$old->{Name}: $member->{name} removed") }
        elsif ($now ne $member->{value}) { broken("$old->{Name}: $member->{name} $member->{value} -> $now") }
    }
}

my %new_lines = map { $_ => 1 } lines($new_list);
# An enumeration that the library's code never uses has no debug information:
# its values would go unchecked.
for (grep { /^enum / } keys %new_lines) {
    my (undef, $header, $name) = split / /;
    broken("enum $name of $header is not in the library's debug information, so its values go unchecked")
        unless grep { $_->{Header} eq $header } types($dump{new}, 'Enum', $name);
}

my %new_constants = map { /^constant (\S+) (.*)$/ ? ($1 => $2) : () } keys %new_lines;
# A class's fields: name => [offset, type].
sub fields {
    my ($dump, $type) = @_;
    return map { ($_->{name} => [$_->{offset}, $dump->{TypeInfo}{$_->{type}}{Name} // '?']) }
        values %{$type->{Memb} // {}};
}
sub change {
    my ($was, $is) = @_;
    return 'added' unless $was;
    return 'removed' unless $is;
    return "of type $was->[1] -> $is->[1]" if $was->[1] ne $is->[1];
    return $was->[0] eq $is->[0] ? '' : 'moved';
}
my %told;
# A field that an inline function names is told as such, before the rest.
for (sort { ($a =~ / \*$/) <=> ($b =~ / \*$/) } lines($old_list)) {
    if (/^constant (\S+) (.*)$/) {
        my ($name, $value) = ($1, $2);
        my $now = $new_constants{$name};
        if (!defined $now) { broken("constant $name: removed") }
        elsif ($now ne $value) { broken("constant $name: $value -> $now") }
    } elsif (/^field (\S+) (\S+)$/) {
        my ($class, $member) = ($1, $2);
        my ($old) = map { types($dump{old}, $_, $class) } 'Class', 'Struct';
        next unless $old; # not in this library
        my ($new) = grep { $_->{Name} eq $old->{Name} } map { types($dump{new}, $_, $class) } 'Class', 'Struct';
        if (!$new) { broken("$old->{Name}: removed"); next }
        my %was = fields($dump{old}, $old);
        my %is = fields($dump{new}, $new);
        my @names = $member eq '*' ? sort keys %{{ %was, %is }} : ($member);
        for my $name (@names) {
            my $change = change($was{$name}, $is{$name});
            next if $change eq '' || $told{"$class $name"}++;
            my $why = $member eq '*' ? 'an inline copy constructor or destructor' : 'an inline member function';
            broken("$old->{Name}::$name $change: $why reads it");
        }
    }
}
exit $broken;
